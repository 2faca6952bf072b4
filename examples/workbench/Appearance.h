#pragma once

#include <kivui/qt/Bridge.h>
#include <kivui/resources/ResourceManager.h>
#include <kivui/skins/core/Utilities.h>

#include <QColor>
#include <QIcon>

namespace workbench {

using kivui::qt::Scaled;
using kivui::skins::core::ColorRole;

/// Around the text of the editor and the notes.
inline constexpr int kTextMargin = 10;

/// The files below `assets`, which are compiled into the program.
kivui::utility::ResourceManager const& GetResources();
kivui::utility::QuelmImageResourceCache const& GetImageCache();

QColor GetColor(ColorRole role);

/// A vector icon of the resources, which follows the theme's text colour.
QIcon GetIcon(std::string const& name);
QIcon GetApplicationIcon();

} // namespace workbench
