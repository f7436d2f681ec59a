/*
 * Describes the look of one overlay as a plain value: pen, brush, alignment, visibility and one
 * string. The static factories give a starting item, the setters adjust it, and the getters hand
 * the parts back unchanged. An item does not record its own eType, so whoever stores it has to
 * keep the type beside it. There is no locking, so threads sharing an item must arrange their own.
 */
#pragma once

#include <QMetaType>

#include <string>

#include "dorvash_export.h"

namespace Zq {

// One overlay drawn over a stream: nickname, microphone mark, border, image.
// Each stream holds at most one item per type.
class DORVASH_EXPORT RenderItem
{
public:
    // The values are explicit and skip 5 and 10, so a loop over the numeric range would meet
    // numbers that name no type.
    enum eType {
        eNickName = 1,
        eMuteImage = 2,
        eOutside = 3,
        eSelected = 4,
        eImage = 6,
        eMovie = 7,
        eTerId = 8,
        eSharePauseImage = 9,
        eVoiceStimulus = 11,
    };
    // Qt's brush styles and alignment flags, passed straight to the painter.
    enum eBrushStyle { eNoBrush = 0, eSolidPattern = 1 };
    // 132 is Qt::AlignHCenter (4) plus Qt::AlignVCenter (128), so it centres both ways.
    enum eAlignmentFlag { eAlignLeft = 1, eAlignCenter = 132 };

    RenderItem();
    RenderItem(const RenderItem &other);
    ~RenderItem();
    RenderItem &operator=(const RenderItem &other);
    bool operator==(const RenderItem &other) const;
    bool operator!=(const RenderItem &other) const { return !(*this == other); }

    unsigned int penWidth() const { return m_penWidth; }
    unsigned int penColorR() const { return m_penR; }
    unsigned int penColorG() const { return m_penG; }
    unsigned int penColorB() const { return m_penB; }
    unsigned int penColorA() const { return m_penA; }
    unsigned int brushColorR() const { return m_brushR; }
    unsigned int brushColorG() const { return m_brushG; }
    unsigned int brushColorB() const { return m_brushB; }
    unsigned int brushColorA() const { return m_brushA; }
    eBrushStyle brushStyle() const { return m_brushStyle; }
    eAlignmentFlag alignment() const { return m_alignment; }
    bool isHidden() const { return m_hidden; }
    std::string value() const { return m_data; }

    void setPenWidth(unsigned int v) { m_penWidth = v; }
    void setPenColorR(unsigned int v) { m_penR = v; }
    void setPenColorG(unsigned int v) { m_penG = v; }
    void setPenColorB(unsigned int v) { m_penB = v; }
    void setPenColorA(unsigned int v) { m_penA = v; }
    void setBrushColorR(unsigned int v) { m_brushR = v; }
    void setBrushColorG(unsigned int v) { m_brushG = v; }
    void setBrushColorB(unsigned int v) { m_brushB = v; }
    void setBrushColorA(unsigned int v) { m_brushA = v; }
    void setBrushStyle(eBrushStyle v) { m_brushStyle = v; }
    void setAlignment(eAlignmentFlag v) { m_alignment = v; }
    void setHidden(bool v) { m_hidden = v; }
    void setData(const std::string &data) { m_data = data; }

    static RenderItem defaultNickNameItem(const std::string &name);
    static RenderItem defaultTerIdItem(int id);
    static RenderItem defaultOutsideItem();
    static RenderItem defaultOutsideSpecialItem();
    // state 0: no-device picture shown; 1: mute picture hidden; other: mute
    // picture shown. A scale of exactly 1.5 picks the HD pictures.
    static RenderItem defaultMuteItem(int state, float scale);
    // The single argument means shown: defaultMuteItem(1) converts to true and shows the picture,
    // while state 1 in the two-argument form hides it.
    static RenderItem defaultMuteItem(bool show);
    static RenderItem defaultSharePauseImageItem(bool show);
    // The flag has the opposite sense to the show flags above: true hides the item.
    static RenderItem defaultImageItem(const std::string &path, bool hidden);
    static RenderItem defaultMovieItem(const std::string &path, bool hidden);

private:
    void initData();

    unsigned int m_penWidth;
    unsigned int m_penR, m_penG, m_penB, m_penA;
    unsigned int m_brushR, m_brushG, m_brushB, m_brushA;
    eBrushStyle m_brushStyle;
    eAlignmentFlag m_alignment;
    // Nickname text, decimal id or file path, depending on the factory; the two outside factories
    // leave it empty.
    std::string m_data;
    bool m_hidden;
};

} // namespace Zq

// Stands outside the namespace with full names because the macro specialises a Qt template; it
// lets items travel in a QVariant.
Q_DECLARE_METATYPE(Zq::RenderItem)
Q_DECLARE_METATYPE(Zq::RenderItem::eType)
