#pragma once

#include <kivui/resources/ResourceManager.h>
#include <kivui/skins/core/Utilities.h>

#include <QColor>
#include <QIcon>

namespace workbench {

using kivui::skins::core::ColorRole;

/// The files below `assets`, which are compiled into the program.
kivui::utility::ResourceManager const& GetResources();
kivui::utility::QuelmImageResourceCache const& GetImageCache();

QColor GetColor(ColorRole role);

/// A vector icon of the resources, which follows the theme's text colour.
QIcon GetIcon(std::string const& name);
QIcon GetApplicationIcon();

/// A length for Qt widgets, which know nothing of the UI scale.
int Scaled(int length);

} // namespace workbench
