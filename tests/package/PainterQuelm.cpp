/*
 * Converts a quelm colour to a Qt colour and returns its alpha.
 */
#include <quelm/qt/PainterQuelm.h>

int AlphaOf(quelm::ColorRGBA const& color)
{
    return quelm::qt::ToQColor(color).alpha();
}
