#pragma once

#include <boost/property_tree/ptree.hpp>

#include <atomic>
#include <string>
#include <vector>

#include "talvox_export.h"

namespace Zq {

// The screen-share settings of the section [desktopcapture] of
// config/davevo.ini. Read when constructed; every scalar key is written back
// at once so that a missing key appears with its default. Writing changes
// only the keys of that section and keeps every other section, key and line;
// a file that exists but cannot be read is never written.
class TALVOX_EXPORT RShareConfigV2
{
public:
    RShareConfigV2();
    // The same, on another settings file (tests).
    explicit RShareConfigV2(std::string configPath);
    virtual ~RShareConfigV2();

    virtual void readConfigFromFile();
    virtual void writeConfigToFile();

    // Re-reads the file and refreshes the debug-output flag.
    void readSaveImageToFile();
    // The debug-output flag of the tree in memory; `fallback` when absent.
    bool readSaveImageFromTree(bool fallback) const;

    const std::string &configPath() const { return m_strConfigPath; }
    int fluencyFps() const { return m_nFluencyFps; }
    int lowFluencyFps() const { return m_nLowFluencyFps; }
    int fps() const { return m_nFps; }
    int lowFps() const { return m_nLowFps; }
    int captureType() const { return m_nCaptureType; }
    bool isOutput() const { return m_bIsOutput.load(); }
    void setSaveImageToFile(bool on) { m_bIsOutput = on; }
    const std::vector<std::string> &shareResolution() const { return m_shareResolution; }
    const std::vector<std::string> &lowFpsResolution() const { return m_lowFpsResolution; }
    // Whether the file existed but could not be read (it is then left alone).
    bool readFailed() const { return m_readFailed; }

private:
    void load();

    bool m_bFiltrateEnable = false;
    bool m_bFluencyEnable = false;
    int m_nFluencyFps = 0;
    int m_nLowFluencyFps = 0;
    int m_nFps = 0;
    int m_nLowFps = 0;
    int m_nCaptureType = 0;
    // Read by the thread that delivers frames, set on the owner's.
    std::atomic<bool> m_bIsOutput{false};
    std::string m_strConfigPath;
    std::vector<std::string> m_shareResolution;
    std::vector<std::string> m_lowFpsResolution;
    boost::property_tree::ptree m_ptree;
    bool m_readFailed = false;
};

} // namespace Zq
