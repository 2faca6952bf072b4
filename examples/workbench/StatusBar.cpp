/*
 * Shows the brush in hand and the number of shapes in a strip. The workspace asks the creator for
 * a panel, and the panel holds one view. The view reads the sketch afresh at each paint and keeps
 * no copy, so a change to the sketch needs only a repaint. Creator, panel and menu command are
 * tied together by the same tab type, which has to stay equal in all three.
 */
#include "StatusBar.h"

#include <kivworkspace/panels/WorkspaceBorderPanel.h>
#include <kivworkspace/workspace/TabCreator.h>
#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/WorkspaceUtils.h>

#include <kivui/skins/core/Utilities.h>
#include <quelm/Quelm.h>

#include <QMenu>

namespace workbench {

namespace {

using kivui::RectT;
using kivui::skins::core::ColorRole;
using kivui::skins::core::utilities::GetRoleColor;

/// A view of the UI layer: it is placed and painted in unscaled units, whatever the UI scale.
class StatusView final : public kivui::ui::UI_SubView
{
public:
    static constexpr int kHeight = 24;

    explicit StatusView(Application& application) : mSketch(application.GetSketch())
    {
        mSketch.Listen(&mConnections, [this] { UI_Invalidate(); });
    }

    void UI_Draw(quelm::Quelm* drawing) const override
    {
        constexpr float kMargin = 12;
        constexpr float kSwatchSize = 10;
        constexpr float kGap = 8;

        RectT<float> rest = UI_GetLocalRectF().Deflated(kMargin, 0);
        QColor const color = mSketch.GetBrush().color;
        // In a view 24 high the dot starts at x 12 and y (24 - 10) / 2 = 7. It ends at x 22, so
        // the text begins at 30.
        RectT<float> const swatch(rest.x, (rest.height - kSwatchSize) / 2, kSwatchSize, kSwatchSize);
        quelm::ColorRGBA const dim = GetRoleColor(*this, ColorRole::kDimText);
        // rgb() leaves out the alpha channel, so the dot is opaque whatever the brush's opacity,
        // which only the text tells.
        drawing->FillRoundedRect(swatch, kSwatchSize / 2, quelm::ColorRGBA::FromRGB(color.rgb()));
        drawing->FrameRoundedRect(swatch, kSwatchSize / 2, {dim});
        rest.SetLeft(swatch.Right() + kGap);

        quelm::FontP const font = GetTheme().GetFont();
        drawing->DrawText(DescribeBrush().toStdU16String(), rest, *font, dim);
        // Both texts get the same rectangle, and the alignment alone puts this one at the other
        // end.
        drawing->DrawText(DescribeSketch().toStdU16String(), rest, *font, dim, {quelm::TextAlignment::kRight});
    }

private:
    QString DescribeBrush() const
    {
        Brush const& brush = mSketch.GetBrush();
        // Gives, for example, "#ff0000   ·   4 px   ·   80 %". The last percent sign has no digit
        // after it, so arg() leaves it in place.
        return QString("%1   ·   %2 px   ·   %3 %").arg(brush.color.name()).arg(brush.width).arg(brush.opacityPercent);
    }

    QString DescribeSketch() const
    {
        std::size_t const shapes = mSketch.GetShapes().size();
        return shapes == 1 ? QString("1 shape") : QString("%1 shapes").arg(shapes);
    }

    Sketch& mSketch;
    QObject mConnections;
};

/// The bar takes its height from the view, and gives the view its width.
class StatusPanel final : public kivworkspace::sharedui::WorkspaceBorderPanel
{
public:
    StatusPanel(Application& application, ws::WorkspaceFrameBase* frame)
        : WorkspaceBorderPanel(&application.GetWorkspace(), frame, /*wantsFocus=*/false, tabtype::kStatusBar, u"Status")
    {
        auto const view = kivui::MakeRef<StatusView>(application);
        view->UI_Show(true);
        ChildPushBack(view);
        // FitView reaches for child 0, so the view has to be added before this call.
        FitView();
    }

    void UI_SizeChanged(RectT<float> const& /*rect*/) override { FitView(); }

private:
    // Takes the panel's unscaled width, because the view is placed in unscaled units. Only the
    // width follows the panel; the height is fixed.
    void FitView() { ChildGet(0)->UI_SetLocalRectF({0, 0, UI_GetUnscaledRect().width, StatusView::kHeight}); }
};

class StatusPanelCreator final : public ws::TabCreator
{
public:
    explicit StatusPanelCreator(Application& application) : TabCreator(tabtype::kStatusBar), mApplication(application)
    {}

    boost::intrusive_ptr<ws::TabPanel> CreateTabPanel(ws::Workspace*, ws::WorkspaceFrameBase* frame) const override
    {
        return kivui::MakeRef<StatusPanel>(mApplication, frame);
    }

private:
    Application& mApplication;
};

} // namespace

StatusBar::StatusBar(Application& application)
{
    ws::Workspace& workspace = application.GetWorkspace();
    workspace.RegisterTabCreator(new StatusPanelCreator(application));

    QMenu& menu = application.GetWindowMenu();
    QAction* const toggle = application.AddCommand(menu, "Status Bar", [&workspace] {
        ws::WorkspaceUtils::ToggleStatusbarTabState(workspace, tabtype::kStatusBar);
    });
    toggle->setCheckable(true);
    // The bar can come and go without this command, as when another workspace is shown, so the
    // check mark is read from the window each time the menu opens. setChecked does not emit
    // triggered, so refreshing the mark is not taken for a click.
    QObject::connect(&menu, &QMenu::aboutToShow, toggle, [toggle, &workspace] {
        toggle->setChecked(workspace.GetMainTopLevelWindow()->HasStaticElement(ws::InsertionType::kBottom));
    });
}

} // namespace workbench
