#include "support/ScratchFolder.h"
#include "support/UITest.h"

#include <kivui/skins/core/SkinManager.h>
#include <kivui/skins/core/Utilities.h>
#include <kivui/themes/Theme.h>
#include <kivui/themes/qt/QtTheme.h>

#include <quelm/qt/PainterQuelm.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QTreeView>
#include <QVBoxLayout>

namespace test {
namespace {

using kivui::ui::Theme;
using namespace kivui::skins::core;
using testing::AllOf;
using testing::Ge;
using testing::Le;

/// A row of a list, or a whole control, as the user sees it: where it lies on the widget that shows it, and where its
/// text is. Without bounds only the text is looked at; without a text area, only the size.
struct Row
{
    QWidget* surface;
    QRect bounds;
    QRect text;
};

/// What a widget opened, and the rows that the user reads there.
struct Opened
{
    QWidget* popup = nullptr;
    std::vector<Row> rows;
};

/// The widgets of a host window, with a folder of scripts for a file dialog to show.
struct Stage
{
    Stage()
    {
        host->setGeometry(100, 100, 480, 640);
        host->setLayout(layout);
        for (char const* const name : {"alpha-script.js", "beta-script.js", "notes.txt"})
            folder.Write(name, "");
    }
    ~Stage() { QToolTip::hideText(); }

    template <typename Widget, typename... Arguments>
    Widget* Add(Arguments&&... arguments)
    {
        auto* const widget = new Widget(std::forward<Arguments>(arguments)...);
        layout->addWidget(widget);
        return widget;
    }

    void Show()
    {
        layout->addStretch();
        host->show();
        Settle();
    }

    std::unique_ptr<QWidget> host = std::make_unique<QWidget>();
    QVBoxLayout* layout = new QVBoxLayout;
    ScratchFolder folder;
};

/// Leaves out the mark, the check box or the icon that stands before a text.
QRect AfterMark(QRect const& rect)
{
    constexpr int kMarkColumn = 24;
    return rect.adjusted(kMarkColumn, 0, 0, 0);
}

QRect Inside(QRect const& rect)
{
    constexpr int kFrame = 3;
    return rect.marginsRemoved(QMargins() + kFrame);
}

Opened RowsOf(QAbstractItemView const& view, QWidget* popup = nullptr)
{
    Opened opened{.popup = popup};
    QAbstractItemModel const& model = *view.model();
    for (int row = 0; row < model.rowCount(view.rootIndex()); ++row)
    {
        QRect const rect = view.visualRect(model.index(row, 0, view.rootIndex()));
        opened.rows.push_back({view.viewport(), rect, AfterMark(rect)});
    }
    return opened;
}

void AddSections(Opened& opened, QHeaderView const& header)
{
    for (int section = 0; section < header.count(); ++section)
    {
        QRect const rect(header.sectionViewportPosition(section), 0, header.sectionSize(section), header.height());
        opened.rows.push_back({header.viewport(), rect, Inside(rect)});
    }
}

Opened OpenPopup(QComboBox& combo)
{
    combo.showPopup();
    Settle();
    return RowsOf(*combo.view(), combo.view()->window());
}

Opened OpenCombo(Stage& stage, bool editable)
{
    auto* const combo = stage.Add<QComboBox>();
    combo->addItems({"Essentials", "Writing", "A workspace of a longer name"});
    combo->setEditable(editable);
    stage.Show();
    return OpenPopup(*combo);
}

Opened OpenMenu(Stage& stage, bool submenu)
{
    auto* menu = new QMenu(stage.host.get());
    QAction* const checked = menu->addAction("A checked item");
    checked->setCheckable(true);
    checked->setChecked(true);
    QPixmap icon(16, 16);
    icon.fill(Qt::red);
    menu->addAction(QIcon(icon), "An item with an icon");
    QAction* const shortcut = menu->addAction("An item with a shortcut");
    shortcut->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    menu->addSeparator();
    QMenu* const inner = menu->addMenu("More items");
    inner->addAction("An inner item");
    inner->addAction("Another inner item");
    stage.Show();

    menu->popup(stage.host->mapToGlobal(QPoint(40, 40)));
    Settle();
    if (submenu)
    {
        menu->setActiveAction(inner->menuAction());
        QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(menu, &right);
        Settle();
        menu = inner;
    }

    Opened opened{.popup = menu};
    for (QAction* const action : menu->actions())
    {
        QRect const rect = menu->actionGeometry(action);
        if (!action->isSeparator())
            opened.rows.push_back({menu, rect, AfterMark(rect)});
        if (action == shortcut)
            opened.rows.push_back({menu, {}, rect.adjusted(rect.width() * 2 / 3, 0, 0, 0)});
    }
    return opened;
}

Opened OpenToolTip(Stage& stage)
{
    stage.Show();
    QToolTip::showText(stage.host->mapToGlobal(QPoint(40, 40)), "What this button does", stage.host.get());
    Settle();
    for (QWidget* const window : QApplication::topLevelWidgets())
    {
        if (window->inherits("QTipLabel") && window->isVisible())
            return {.popup = window, .rows = {{window, window->rect(), Inside(window->rect())}}};
    }
    ADD_FAILURE() << "No tool tip shows";
    return {};
}

/// The fields of a form, each the size of its own contents.
Opened ShowControls(Stage& stage)
{
    auto* const spin = new QSpinBox;
    spin->setRange(0, 9999);
    spin->setValue(1234);
    auto* const number = new QDoubleSpinBox;
    number->setValue(12.5);
    auto* const combo = new QComboBox;
    combo->addItem("Files of every type");
    auto* const progress = new QProgressBar;
    progress->setValue(40);
    auto* const tool = new QToolButton;
    tool->setText("Tools");
    tool->setPopupMode(QToolButton::MenuButtonPopup);
    tool->setMenu(new QMenu(tool));

    std::pair<QWidget*, QRect (*)(QRect const&)> const controls[] = {
        {new QLineEdit("Typed text"), Inside},
        {new QPushButton("Apply"), Inside},
        {new QCheckBox("Show hidden files"), AfterMark},
        {new QRadioButton("Only scripts"), AfterMark},
        {spin, Inside},
        {number, Inside},
        {combo, Inside},
        {progress, Inside},
        {tool, Inside},
        {new QSlider(Qt::Horizontal), nullptr},
        {new QScrollBar(Qt::Horizontal), nullptr},
    };
    for (auto const& [widget, text] : controls)
        stage.layout->addWidget(widget);
    stage.Show();

    Opened opened;
    for (auto const& [widget, text] : controls)
        opened.rows.push_back({stage.host.get(), widget->geometry(), text ? text(widget->geometry()) : QRect()});
    return opened;
}

Opened ShowTitles(Stage& stage)
{
    auto* const group = stage.Add<QGroupBox>("Options");
    group->setLayout(new QVBoxLayout);
    group->layout()->addWidget(new QCheckBox("Inside the group"));
    auto* const tabs = stage.Add<QTabBar>();
    for (char const* const name : {"Editor", "Notes", "Console"})
        tabs->addTab(name);
    stage.Show();

    QRect const title = group->geometry().adjusted(0, 0, 0, -group->height() / 2);
    Opened opened{.rows = {{stage.host.get(), {}, title}}};
    for (int tab = 0; tab < tabs->count(); ++tab)
        opened.rows.push_back({tabs, tabs->tabRect(tab), Inside(tabs->tabRect(tab))});
    return opened;
}

template <typename View>
Opened ShowItemView(Stage& stage)
{
    auto* const model = new QStandardItemModel(0, 2, stage.host.get());
    model->setHorizontalHeaderLabels({"Name", "Kind"});
    for (char const* const name : {"Editor", "Notes", "Console"})
        model->appendRow({new QStandardItem(name), new QStandardItem("Panel")});
    auto* const view = stage.Add<View>();
    view->setModel(model);
    stage.Show();

    Opened opened = RowsOf(*view);
    if constexpr (std::is_same_v<View, QTableView>)
        AddSections(opened, *view->horizontalHeader());
    else if constexpr (std::is_same_v<View, QTreeView>)
        AddSections(opened, *view->header());
    return opened;
}

/// The dialog that File > Run Script opens, of Qt's own make.
QFileDialog& ShowFileDialog(Stage& stage, QFileDialog::ViewMode mode)
{
    stage.Show();
    auto* const dialog = new QFileDialog(stage.host.get(), "Run Script", QString::fromStdString(stage.folder.Path()),
                                         "Scripts (*.js);;All files (*)");
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setViewMode(mode);
    dialog->show();

    // Another thread reads the folder.
    auto const* const view = dialog->findChild<QListView*>("listView");
    QTimer patience;
    patience.setSingleShot(true);
    patience.start(std::chrono::seconds(30));
    auto const shown = [view] { return view->model()->rowCount(view->rootIndex()); };
    constexpr int kScripts = 2;
    while (shown() < kScripts && patience.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(shown(), kScripts) << "The dialog has not read its folder";
    Settle();
    return *dialog;
}

Opened ShowFileList(Stage& stage)
{
    QFileDialog const& dialog = ShowFileDialog(stage, QFileDialog::List);
    return RowsOf(*dialog.findChild<QListView*>("listView"));
}

Opened ShowFileDetails(Stage& stage)
{
    QFileDialog const& dialog = ShowFileDialog(stage, QFileDialog::Detail);
    auto const* const view = dialog.findChild<QTreeView*>("treeView");
    Opened opened = RowsOf(*view);
    AddSections(opened, *view->header());
    return opened;
}

Opened OpenFileDialogCombo(Stage& stage, char const* name)
{
    return OpenPopup(*ShowFileDialog(stage, QFileDialog::List).findChild<QComboBox*>(name));
}

struct Case
{
    char const* name;
    Opened (*open)(Stage&);
};

std::string NameOf(testing::TestParamInfo<Case> const& info)
{
    return info.param.name;
}

void PrintTo(Case const& value, std::ostream* out)
{
    *out << value.name;
}

/// How often each colour occurs in the area.
std::map<QRgb, int> ColorsIn(QImage const& picture, QRect const& area)
{
    QRect const inside = area & picture.rect();
    std::map<QRgb, int> colors;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
    {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++colors[picture.pixel(x, y)];
    }
    return colors;
}

/// How far each pixel's grey stands from that of the area's commonest colour, with how many pixels do.
std::map<int, int> ContrastsIn(QImage const& picture, QRect const& area)
{
    std::map<QRgb, int> const colors = ColorsIn(picture, area);
    if (colors.empty())
        return {};
    int const ground =
        qGray(std::ranges::max_element(colors, {}, [](auto const& entry) { return entry.second; })->first);
    std::map<int, int> contrasts;
    for (auto const& [color, count] : colors)
        contrasts[std::abs(qGray(color) - ground)] += count;
    return contrasts;
}

/// How many pixels of the area stand out from its commonest colour as much as text does.
int CountInk(QImage const& picture, QRect const& area)
{
    constexpr int kTextContrast = 40;
    int ink = 0;
    for (auto const& [contrast, count] : ContrastsIn(picture, area))
        ink += contrast >= kTextContrast ? count : 0;
    return ink;
}

int StrongestContrast(QImage const& picture, QRect const& area)
{
    std::map<int, int> const contrasts = ContrastsIn(picture, area);
    return contrasts.empty() ? 0 : contrasts.rbegin()->first;
}

int CountColor(QImage const& picture, QRect const& area, QColor const& color)
{
    constexpr int kTolerance = 8;
    int found = 0;
    for (auto const& [rgb, count] : ColorsIn(picture, area))
    {
        bool const near = std::abs(qRed(rgb) - color.red()) <= kTolerance &&
                          std::abs(qGreen(rgb) - color.green()) <= kTolerance &&
                          std::abs(qBlue(rgb) - color.blue()) <= kTolerance;
        found += near ? count : 0;
    }
    return found;
}

std::string Describe(Row const& row)
{
    QRect const rect = row.bounds.isNull() ? row.text : row.bounds;
    return QStringLiteral("the row at %1, %2 of %3 x %4 on a %5")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height())
        .arg(row.surface->metaObject()->className())
        .toStdString();
}

class Themed : public UITest
{
protected:
    Themed() { kivui::qt::ApplyThemeToApplication(); }
    ~Themed() override
    {
        Theme::Terminate();
        SkinManager::SetDefaultSet(kV5SetName);
    }
};

class ThemedWidgets : public Themed, public testing::WithParamInterface<Case>
{};

class ThemedControl : public Themed
{
protected:
    Stage stage;
};

TEST_P(ThemedWidgets, RowsAndPopupsHaveAControlsSizeAndShowTheirText)
{
    constexpr int kLeastInk = 12;
    constexpr int kWidestPopup = 640;
    for (char const* const set : {kV5SetName, kV4SetName})
    {
        for (float const brightness : {Theme::kDarkBrightness, Theme::kLightBrightness})
        {
            SCOPED_TRACE(testing::Message() << set << " at brightness " << brightness);
            SkinManager::SetDefaultSet(set);
            Theme::Get().SetBrightness(brightness);
            Theme::NotifyThemeChanged();

            Stage stage;
            Opened const opened = GetParam().open(stage);
            ASSERT_FALSE(opened.rows.empty());
            int const line = stage.host->fontMetrics().height();
            std::map<QWidget*, QImage> pictures;
            for (Row const& row : opened.rows)
            {
                SCOPED_TRACE(Describe(row));
                if (!row.bounds.isNull())
                {
                    EXPECT_THAT(row.bounds.height(), AllOf(Ge(row.text.isNull() ? 1 : line), Le(2 * line)));
                    EXPECT_TRUE(row.surface->rect().contains(row.bounds))
                        << "on " << row.surface->size().width() << " x " << row.surface->size().height();
                }
                if (!row.text.isNull())
                {
                    QImage& picture = pictures[row.surface];
                    if (picture.isNull())
                        picture = row.surface->grab().toImage();
                    EXPECT_GE(CountInk(picture, row.text), kLeastInk) << "no text shows";
                }
            }
            if (opened.popup)
            {
                auto const rows = static_cast<int>(opened.rows.size());
                EXPECT_LE(opened.popup->height(), (rows + 2) * 2 * line);
                EXPECT_LE(opened.popup->width(), kWidestPopup);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    StockWidgets, ThemedWidgets,
    testing::Values(Case{"ComboPopup", [](Stage& stage) { return OpenCombo(stage, /*editable=*/false); }},
                    Case{"EditableComboPopup", [](Stage& stage) { return OpenCombo(stage, /*editable=*/true); }},
                    Case{"Menu", [](Stage& stage) { return OpenMenu(stage, /*submenu=*/false); }},
                    Case{"Submenu", [](Stage& stage) { return OpenMenu(stage, /*submenu=*/true); }},
                    Case{"ToolTip", OpenToolTip}, Case{"Controls", ShowControls}, Case{"Titles", ShowTitles},
                    Case{"ListView", ShowItemView<QListView>}, Case{"TreeView", ShowItemView<QTreeView>},
                    Case{"TableView", ShowItemView<QTableView>}, Case{"FileList", ShowFileList},
                    Case{"FileDetails", ShowFileDetails},
                    Case{"FileLookIn", [](Stage& stage) { return OpenFileDialogCombo(stage, "lookInCombo"); }},
                    Case{"FileTypes", [](Stage& stage) { return OpenFileDialogCombo(stage, "fileTypeCombo"); }}),
    NameOf);

TEST_F(ThemedControl, APartlyCheckedBoxIsMarkedLikeACheckedOne)
{
    auto* const box = stage.Add<QCheckBox>("Part of the files");
    box->setTristate(true);
    stage.Show();
    QRect const mark(0, 0, box->height(), box->height());
    QColor const accent = quelm::qt::ToQColor(utilities::GetRoleColor(ColorRole::kAccent));

    std::map<Qt::CheckState, QImage> pictures;
    for (Qt::CheckState const state : {Qt::Checked, Qt::PartiallyChecked})
    {
        box->setCheckState(state);
        pictures[state] = box->grab().toImage().copy(mark);
        EXPECT_GE(CountColor(pictures[state], mark, accent), mark.width()) << state;
    }
    EXPECT_NE(pictures[Qt::Checked], pictures[Qt::PartiallyChecked]);
}

TEST_F(ThemedControl, ASliderShowsItsTickMarks)
{
    auto* const slider = stage.Add<QSlider>(Qt::Horizontal);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(10);
    stage.Show();

    // Away from the handle, which stands at the start.
    QRect const below = slider->rect().adjusted(slider->width() / 2, slider->height() * 3 / 4, 0, 0);
    EXPECT_GT(CountInk(slider->grab().toImage(), below), 0);
}

TEST_F(ThemedControl, ASpinBoxAtItsLimitDimsTheArrowThatCannotStep)
{
    auto* const spin = stage.Add<QSpinBox>();
    spin->setRange(0, 10);
    stage.Show();
    constexpr int kArrowsWidth = 16;
    QRect const arrows = spin->rect().adjusted(spin->width() - kArrowsWidth, 0, 0, 0);
    QRect const up = arrows.adjusted(0, 0, 0, -arrows.height() / 2);
    QRect const down = arrows.adjusted(0, arrows.height() / 2, 0, 0);

    for (auto const& [value, dim, lit] : {std::tuple(0, down, up), std::tuple(10, up, down)})
    {
        spin->setValue(value);
        QImage const picture = spin->grab().toImage();
        EXPECT_LT(StrongestContrast(picture, dim), StrongestContrast(picture, lit)) << value;
    }
}

} // namespace
} // namespace test
