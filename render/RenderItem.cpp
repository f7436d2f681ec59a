/*
 * Builds overlay items as ready-made values. A fresh item starts in the neutral state set by
 * initData, and each factory then changes just the fields its kind needs, so whatever it leaves
 * alone keeps those defaults. Pictures and movies are carried as paths in the data string; no file
 * is opened here.
 */
#include "render/RenderItem.h"

#include "platform/corelib/RApp.h"
#include "platform/corelib/RDir.h"
#include "render/RSkinFolder.h"

namespace Zq {

namespace {

// The skin is looked up at call time and the result is a fixed string, so an item built earlier
// keeps the old skin's path. Unlike appFile this adds no separator: the folder string has to end
// with its own.
std::string skinImage(const std::string &file)
{
    return RSkinFolder::folder("image", RSkinFolder::meetSkin()) + file;
}

std::string appFile(const std::string &file)
{
    return RApp::appDir() + RDir::separator() + file;
}

} // namespace

RenderItem::RenderItem()
{
    initData();
}

RenderItem::RenderItem(const RenderItem &other) = default;
RenderItem::~RenderItem() = default;
RenderItem &RenderItem::operator=(const RenderItem &other) = default;

// The numeric, enum and bool members have no initialisers in the class, so a new field must be set
// here, and compared in operator== or a change to it goes unnoticed.
void RenderItem::initData()
{
    m_penWidth = 0;
    m_penR = m_penG = m_penB = m_penA = 255;
    m_brushR = m_brushG = m_brushB = m_brushA = 255;
    m_brushStyle = eNoBrush;
    m_alignment = eAlignLeft;
    m_data.clear();
    m_hidden = false;
}

bool RenderItem::operator==(const RenderItem &o) const
{
    return m_penWidth == o.m_penWidth && m_penR == o.m_penR && m_penG == o.m_penG &&
           m_penB == o.m_penB && m_penA == o.m_penA && m_brushStyle == o.m_brushStyle &&
           m_brushR == o.m_brushR && m_brushG == o.m_brushG && m_brushB == o.m_brushB &&
           m_brushA == o.m_brushA && m_hidden == o.m_hidden && m_alignment == o.m_alignment &&
           m_data == o.m_data;
}

RenderItem RenderItem::defaultNickNameItem(const std::string &name)
{
    RenderItem item;
    item.setData(name);
    item.setPenWidth(1);
    item.setBrushStyle(eSolidPattern);
    item.setBrushColorR(128);
    item.setBrushColorG(128);
    item.setBrushColorB(128);
    // Alpha 150 of 255 leaves the grey fill about 59% opaque; the pen stays opaque white from
    // initData.
    item.setBrushColorA(150);
    item.setAlignment(eAlignCenter);
    return item;
}

RenderItem RenderItem::defaultTerIdItem(int id)
{
    RenderItem item;
    item.setData(std::to_string(id));
    item.setPenWidth(1);
    return item;
}

RenderItem RenderItem::defaultOutsideItem()
{
    RenderItem item;
    item.setPenWidth(1);
    return item;
}

RenderItem RenderItem::defaultOutsideSpecialItem()
{
    RenderItem item;
    item.setPenWidth(2);
    item.setPenColorR(0);
    item.setPenColorG(255);
    item.setPenColorB(0);
    return item;
}

RenderItem RenderItem::defaultMuteItem(int state, float scale)
{
    // 1.5 has an exact binary float form, so == is reliable for 1.5f; 1.25 or 2.0 gets the
    // standard pictures.
    const bool hd = scale == 1.5f;
    RenderItem item;
    if (state == 0)
        item.setData(skinImage(hd ? "no-equipmentHD.png" : "no-equipment.png"));
    else
        item.setData(skinImage(hd ? "muteHD.png" : "mute.png"));
    item.setHidden(state == 1);
    return item;
}

RenderItem RenderItem::defaultMuteItem(bool show)
{
    RenderItem item;
    item.setData(appFile("mute.png"));
    item.setHidden(!show);
    return item;
}

RenderItem RenderItem::defaultSharePauseImageItem(bool show)
{
    RenderItem item;
    item.setData(appFile("sharePause.png"));
    item.setHidden(!show);
    return item;
}

RenderItem RenderItem::defaultImageItem(const std::string &path, bool hidden)
{
    RenderItem item;
    item.setData(path);
    item.setHidden(hidden);
    return item;
}

// Fills the same fields as defaultImageItem, so for equal arguments the two results compare equal.
RenderItem RenderItem::defaultMovieItem(const std::string &path, bool hidden)
{
    RenderItem item;
    item.setData(path);
    item.setHidden(hidden);
    return item;
}

} // namespace Zq
