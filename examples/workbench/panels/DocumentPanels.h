#pragma once

#include "../Application.h"

namespace workbench {

/// Workspace files name panels by these, so they never change.
namespace tabtype {
inline constexpr char kFiles[] = "Files";
inline constexpr char kEditor[] = "Editor";
inline constexpr char kNotes[] = "Notes";
inline constexpr char kSketch[] = "Sketch";
inline constexpr char kPalette[] = "Palette";
inline constexpr char kBrush[] = "Brush";
inline constexpr char kHistory[] = "History";
} // namespace tabtype

/// Registers the application's own panels, and says for each what closing it means.
class DocumentPanels : public Feature
{
public:
    explicit DocumentPanels(Application& application);
};

} // namespace workbench
