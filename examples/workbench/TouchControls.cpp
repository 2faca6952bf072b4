/*
 * Gives the workbench a touch main window and fills it with Qt buttons that act on the shared
 * sketch. The touch workspace has to be the application's workspace, because containers are
 * requested from its main window. The constructor only registers the creator for border panels,
 * and Shown() builds the containers once that window exists. Clicks change the sketch's tool or
 * brush, and the sketch's listeners carry the current tool back to the buttons' checked state.
 */
#include "TouchControls.h"

#include "Appearance.h"

#include <kivworkspace/panels/WorkspaceBorderPanel.h>
#include <kivworkspace/workspace/TabCreator.h>

#include <kivui/qt/Bridge.h>
#include <kivui/ui/UI_NodeManager.h>

#include <QBoxLayout>
#include <QPainter>
#include <QPushButton>

namespace workbench {

namespace {

using kivworkspace::sharedui::UI_TouchContainerInterface;
using kivworkspace::sharedui::WorkspaceBorderPanel;

constexpr QSize kButtonSize(84, 48);
constexpr int kGap = 8;

// AddContainer() casts the main window to ws::TouchTopLevelWindow by reference, so with another
// kind of window that cast throws std::bad_cast.
class TouchWorkspace final : public HostWorkspace
{
    void CreateMainTopLevelWindow(kivui::ui::OS_EventFunction eventFunction) override
    {
        ChildPushBack(kivui::MakeRef<ws::TouchTopLevelWindow>(this, eventFunction, /*constructNow=*/true));
    }
};

/// Makes the panels that pinned containers sit in.
class BarCreator final : public ws::TabCreator
{
public:
    BarCreator() : TabCreator(UI_TouchContainerInterface::kBorderTabType) {}

    boost::intrusive_ptr<ws::TabPanel> CreateTabPanel(ws::Workspace* workspace,
                                                      ws::WorkspaceFrameBase* frame) const override
    {
        return kivui::MakeRef<WorkspaceBorderPanel>(workspace, frame, /*wantsFocus=*/false, GetType(), u"Touch");
    }
};

// The layout is installed on a new widget without a parent. Callers reach that widget through
// parentWidget() and hand it on as a container's content.
QBoxLayout* NewButtonRow(QBoxLayout::Direction direction)
{
    auto* const row = new QBoxLayout(direction, new QWidget);
    // Adding an int to QMargins adds it to all four sides, so the empty margins become one scaled
    // gap all round.
    row->setContentsMargins(QMargins() + Scaled(kGap));
    row->setSpacing(Scaled(kGap));
    row->setAlignment(direction == QBoxLayout::TopToBottom ? Qt::AlignTop : Qt::AlignHCenter);
    return row;
}

// The button never takes keyboard focus, so a tap leaves it where it was. The action runs through
// CallReportingErrors() instead of being called straight from Qt's signal.
QPushButton* AddButton(QBoxLayout& row, QString const& text, std::function<void()> const& action)
{
    auto* const button = new QPushButton(text);
    button->setFixedSize(Scaled(kButtonSize.width()), Scaled(kButtonSize.height()));
    button->setFocusPolicy(Qt::NoFocus);
    QObject::connect(button, &QPushButton::clicked, button, [action] { kivui::ui::CallReportingErrors(action); });
    row.addWidget(button);
    return button;
}

// Turns a button into a square colour choice. The disc is half the unscaled button height, so 48
// gives 24 before scaling. The pixmap is multiplied by the device pixel ratio to stay sharp: a
// diameter of 24 at ratio 2 is drawn on 48 by 48 pixels and shown at 24.
void ShowSwatch(QPushButton& button, QColor const& color)
{
    int const diameter = Scaled(kButtonSize.height() / 2);
    QPixmap swatch(QSize(diameter, diameter) * button.devicePixelRatio());
    swatch.fill(Qt::transparent);
    {
        // The painter lives in its own block so that it has finished with the pixmap before the
        // icon is made from it. The ellipse is inset by one pixel to keep its outline from being
        // cut off at the edge.
        QPainter painter(&swatch);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(GetColor(ColorRole::kText));
        painter.setBrush(color);
        painter.drawEllipse(QRectF(swatch.rect()).adjusted(1, 1, -1, -1));
    }
    button.setIcon(swatch);
    button.setIconSize({diameter, diameter});
    button.setFixedWidth(button.height());
}

// Qt's size hint already includes the interface scale, while the container's local rectangle is
// set without it, hence the division. A hint of 200 by 100 at scale factor 2 becomes 100 by 50.
void FitToContent(UI_TouchContainerInterface& container, QWidget const& content)
{
    QSizeF const size = QSizeF(content.sizeHint()) / kivui::ui::UI_NodeManager::Get().GetScaleFactor();
    container.GetClientContainer()->UI_SetLocalRectF(
        {0, 0, static_cast<float>(size.width()), static_cast<float>(size.height())});
}

} // namespace

std::unique_ptr<HostWorkspace> MakeTouchWorkspace()
{
    return std::make_unique<TouchWorkspace>();
}

TouchControls::TouchControls(Application& application) : mApplication(application)
{
    application.GetWorkspace().RegisterTabCreator(new BarCreator);
}

void TouchControls::Shown()
{
    // The tools can be built before mColors is set, because their "Colors" button reads that
    // member only when it is clicked.
    mTools = AddContainer(
        {.flags = Container::kPinned, .borderWidth = 0, .name = u"Tools", .insertionType = ws::InsertionType::kLeft},
        MakeTools());
    mColors = AddContainer({.name = u"Colors", .insertionType = ws::InsertionType::kBottom}, MakeColors());
}

boost::intrusive_ptr<TouchControls::Container> TouchControls::AddContainer(Container::CreationParams const& params,
                                                                           QWidget* content)
{
    auto& window = dynamic_cast<ws::TouchTopLevelWindow&>(*mApplication.GetWorkspace().GetMainTopLevelWindow());
    auto container = window.CreateTouchContainer(params);

    // The content goes in and gives the container its size before the container is displayed and
    // laid out.
    kivui::qt::SetContentWidget(*container->GetClientContainer(), content);
    FitToContent(*container, *content);

    container->DisplayContainer(true, /*launcher=*/nullptr);
    container->Relayout();
    return container;
}

QWidget* TouchControls::MakeTools()
{
    std::pair<char const*, SketchTool> const tools[] = {{"Pen", SketchTool::kPen},
                                                        {"Line", SketchTool::kLine},
                                                        {"Box", SketchTool::kRectangle},
                                                        {"Oval", SketchTool::kEllipse},
                                                        {"Eraser", SketchTool::kEraser}};

    Sketch& sketch = mApplication.GetSketch();
    QBoxLayout* const column = NewButtonRow(QBoxLayout::TopToBottom);
    for (auto const& [text, tool] : tools)
    {
        // The tool is copied into the closure, while the sketch is held by reference and so must
        // outlive the button.
        QPushButton* const button = AddButton(*column, text, [&sketch, tool = tool] { sketch.SetTool(tool); });
        button->setCheckable(true);
        button->setAutoExclusive(true);
        // Keeps the buttons right when the tool is changed elsewhere. Qt ignores unchecking the
        // checked button of an auto-exclusive group, so the old button is released when the new
        // tool's button is checked. The button owns the listener, which therefore ends with it.
        auto const follow = [&sketch, button, tool = tool] { button->setChecked(sketch.GetTool() == tool); };
        sketch.Listen(button, follow);
        follow();
    }

    column->addSpacing(Scaled(kGap));
    AddButton(*column, "Undo", [&sketch] { sketch.GetHistory().undo(); });
    AddButton(*column, "Colors", [this] { mColors->DisplayContainer(true, /*launcher=*/nullptr); });
    return column->parentWidget();
}

QWidget* TouchControls::MakeColors()
{
    QBoxLayout* const row = NewButtonRow(QBoxLayout::LeftToRight);
    for (QRgb const color : {0x2f3b52, 0xd9594c, 0xeda94a, 0x5fa36f, 0x4a8fd9, 0x9a6fd0})
    {
        // Starts from the brush in hand, so width, opacity and fill survive a change of colour.
        auto const choose = [&sketch = mApplication.GetSketch(), color] {
            Brush brush = sketch.GetBrush();
            brush.color = color;
            sketch.SetBrush(brush);
        };
        ShowSwatch(*AddButton(*row, {}, choose), color);
    }

    // A pinned container is stretched along its bar, and keeps that size unless it is given another.
    auto const togglePin = [this, content = row->parentWidget()] {
        mColors->SetIsPinned(!mColors->GetIsPinned());
        if (!mColors->GetIsPinned())
            FitToContent(*mColors, *content);
        mColors->DisplayContainer(true, /*launcher=*/nullptr);
    };
    AddButton(*row, "Pin", togglePin)->setCheckable(true);
    return row->parentWidget();
}

} // namespace workbench
