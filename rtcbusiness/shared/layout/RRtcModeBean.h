#pragma once

namespace Zq {

// How one display mode is placed on the screens.
class RRtcModeBean
{
public:
    int toSet() const { return m_toSet; }
    int splitNumber() const { return m_splitNumber; }
    int displayid() const { return m_displayid; }
    int screenid() const { return m_screenid; }
    int getScreenMode() const { return m_screenMode; }
    void setToSet(int v) { m_toSet = v; }
    void setSplitNumber(int v) { m_splitNumber = v; }
    void setDisplayid(int v) { m_displayid = v; }
    void setScreenid(int v) { m_screenid = v; }
    void setScreenMode(int v) { m_screenMode = v; }

private:
    int m_toSet = 1;
    int m_splitNumber = 1;
    int m_displayid = 1;
    int m_screenid = 1;
    int m_screenMode = 0;
};

} // namespace Zq
