/*
 * Opens ordinary Qt widgets under the application's theme and judges them by their pixels: rows of
 * a sensible height, text that is not cut short, icons, separator lines and columns that fit.
 * Functions that take a Stage build the widgets and return an Opened, which lists the rectangles
 * and labels a user should see. ExpectWholeLabelsAndLines grabs the widgets and looks for the
 * strokes of each label in those rectangles. The parameterized tests repeat this for both skin
 * sets, two brightnesses and several UI scales, and the last ones follow column widths from one
 * file dialog to the next.
 */
#include "support/ScratchFolder.h"
#include "support/UITest.h"

#include <kivui/skins/core/SkinManager.h>
#include <kivui/skins/core/Utilities.h>
#include <kivui/themes/Theme.h>
#include <kivui/themes/qt/QtTheme.h>
#include <kivui/ui/UI_NodeManager.h>

#include <quelm/qt/PainterQuelm.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QToolBox>
#include <QToolButton>
#include <QToolTip>
#include <QTreeView>
#include <QVBoxLayout>

#include <ranges>

namespace test {
namespace {

using kivui::ui::Theme;
using namespace kivui::skins::core;
using testing::AllOf;
using testing::Ge;
using testing::Le;

/// A row of a list, or a whole control, as the user sees it: where it lies on the widget that shows it, and where its
/// text is. Without bounds only the text is looked at; without a text area, only the size. The label is what the row
/// reads, in the font of the surface, all of which shows within the bounds (or the text area where there are none),
/// with an icon of one colour where it has one.
struct Row
{
    QWidget* surface;
    QRect bounds;
    QRect text;
    QString label = {};
    // An invalid colour, the default, means that no icon is expected.
    QColor icon = {};
};

/// What a widget opened, the rows that the user reads there and the separators between them, on the popup.
struct Opened
{
    // Stays null for widgets in the host window. Whoever fills separators must set it, because
    // they are looked up in a picture of the popup.
    QWidget* popup = nullptr;
    std::vector<Row> rows;
    std::vector<QRect> separators = {};
};

/// The widgets of a host window, with a folder of scripts for a file dialog to show.
struct Stage
{
    static constexpr char const* kFiles[] = {"alpha-script.js", "beta-script.js", "a-script-with-a-longer-name.js",
                                             "notes.txt"};
    // Has to match the number of .js names above: OpenFileDialog waits for that many rows. The
    // dialog's filter hides notes.txt.
    static constexpr int kScripts = 3;

    Stage()
    {
        host->setGeometry(100, 100, 480, 640);
        // The host owns the layout from here on, and with it the widgets added to it, so the raw
        // pointers that Add returns last as long as the stage.
        host->setLayout(layout);
        for (char const* const name : kFiles)
            folder.Write(name, "");
    }
    // The tool tip is a window of Qt's and not of this host, so it would stay up for the next
    // stage.
    ~Stage() { QToolTip::hideText(); }

    template <typename Widget, typename... Arguments>
    Widget* Add(Arguments&&... arguments)
    {
        auto* const widget = new Widget(std::forward<Arguments>(arguments)...);
        layout->addWidget(widget);
        return widget;
    }

    /// Beside a stretch, so that the widget is as wide as it asks to be.
    template <typename Widget, typename... Arguments>
    Widget* AddAtItsOwnWidth(Arguments&&... arguments)
    {
        auto* const widget = new Widget(std::forward<Arguments>(arguments)...);
        auto* const row = new QHBoxLayout;
        row->addWidget(widget);
        row->addStretch();
        layout->addLayout(row);
        return widget;
    }

    // Called once, after the last widget is added: the stretch takes up the spare height at the
    // end, so the widgets above are not pulled tall. Geometry may be read after it, since Settle
    // lets the layout finish.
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

// Takes 3 pixels off every side, so that the ink of a frame does not pass for text.
QRect Inside(QRect const& rect)
{
    constexpr int kFrame = 3;
    return rect.marginsRemoved(QMargins() + kFrame);
}

// Reads the first column of the rows right under the view's root, which in a file dialog is the
// folder on show. visualRect answers in the coordinates of the viewport, so the viewport is the
// surface to grab.
Opened RowsOf(QAbstractItemView const& view, QWidget* popup = nullptr)
{
    Opened opened{.popup = popup};
    QAbstractItemModel const& model = *view.model();
    for (int row = 0; row < model.rowCount(view.rootIndex()); ++row)
    {
        QModelIndex const index = model.index(row, 0, view.rootIndex());
        QRect const rect = view.visualRect(index);
        opened.rows.push_back({view.viewport(), rect, AfterMark(rect), index.data().toString()});
    }
    return opened;
}

// Adds one row per column title. The position is that in the viewport, with scrolling taken into
// account, so a section that is scrolled away lies outside the surface and fails the checks.
void AddSections(Opened& opened, QHeaderView const& header)
{
    for (int section = 0; section < header.count(); ++section)
    {
        QRect const rect(header.sectionViewportPosition(section), 0, header.sectionSize(section), header.height());
        QString const label = header.model()->headerData(section, header.orientation()).toString();
        opened.rows.push_back({header.viewport(), rect, Inside(rect), label});
    }
}

Opened OpenPopup(QComboBox& combo)
{
    combo.showPopup();
    Settle();
    // The popup is the window around the combo box's list. It is asked for after the popup has
    // opened and settled, when the rectangles are final.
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

constexpr int kSwatchSize = 16;

// One flat colour throughout, so that CountColor can count the icon's pixels.
QIcon Swatch(QColor const& color)
{
    QPixmap swatch(kSwatchSize, kSwatchSize);
    swatch.fill(color);
    return swatch;
}

/// As a host's form puts a combo box: as wide as its widest item asks.
Opened OpenComboAtItsOwnWidth(Stage& stage, bool icons)
{
    std::pair<char const*, QColor> const colors[] = {
        {"Orange", QColor(255, 128, 0)}, {"Yellow", Qt::yellow}, {"Green", Qt::green}, {"Indigo", QColor(75, 0, 130)}};
    auto* const combo = stage.AddAtItsOwnWidth<QComboBox>();
    for (auto const& [name, color] : colors)
        icons ? combo->addItem(Swatch(color), name) : combo->addItem(name);
    // The current item is the one that is checked.
    combo->setCurrentIndex(1);
    stage.Show();

    Opened opened = OpenPopup(*combo);
    // RowsOf knows nothing of icons, so their colours are filled in afterwards. The rows come in
    // the order in which the items were added, and the index serves for both.
    for (std::size_t row = 0; icons && row < opened.rows.size(); ++row)
        opened.rows[row].icon = colors[row].second;
    return opened;
}

// Builds one menu with a check mark, an icon, a shortcut, a separator and a submenu, and describes
// either the menu itself or the submenu opened from it. The host is the menu's parent, so both go
// with the stage.
Opened OpenMenu(Stage& stage, bool submenu)
{
    auto* menu = new QMenu(stage.host.get());
    QAction* const checked = menu->addAction("A checked item");
    checked->setCheckable(true);
    checked->setChecked(true);
    QAction* const withIcon = menu->addAction(Swatch(Qt::red), "An item with an icon");
    withIcon->setCheckable(true);
    // Checked and with an icon at once, so that the theme has to show the icon although the item
    // is also checked.
    withIcon->setChecked(true);
    QAction* const shortcut = menu->addAction("An item with a shortcut");
    shortcut->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    menu->addSeparator();
    QMenu* const inner = menu->addMenu("More items");
    inner->addAction("An inner item");
    inner->addSeparator();
    inner->addAction("Another inner item");
    stage.Show();

    menu->popup(stage.host->mapToGlobal(QPoint(40, 40)));
    Settle();
    if (submenu)
    {
        // Opens the submenu as the keyboard does, with the Right key on its item. From here on
        // menu is the inner one, and the loop below describes that.
        menu->setActiveAction(inner->menuAction());
        QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(menu, &right);
        Settle();
        menu = inner;
    }

    Opened opened{.popup = menu};
    for (QAction* const action : menu->actions())
    {
        // In the menu's own coordinates, which is why the menu is the surface.
        QRect const rect = menu->actionGeometry(action);
        if (action->isSeparator())
            opened.separators.push_back(rect);
        else
            opened.rows.push_back(
                {menu, rect, AfterMark(rect), action->text(), action == withIcon ? Qt::red : QColor()});
        if (action == shortcut)
        {
            // The shortcut's text is checked as a row of its own, without bounds and in the last
            // third of the item: in an item 300 wide it is looked for from 200 on. The text is the
            // platform's spelling, as the menu shows it.
            opened.rows.push_back({menu,
                                   {},
                                   rect.adjusted(rect.width() * 2 / 3, 0, 0, 0),
                                   shortcut->shortcut().toString(QKeySequence::NativeText)});
        }
    }
    return opened;
}

Opened OpenToolTip(Stage& stage)
{
    stage.Show();
    QString const tip = "What this button does";
    QToolTip::showText(stage.host->mapToGlobal(QPoint(40, 40)), tip, stage.host.get());
    Settle();
    // Qt keeps the class of its tool tip private, so the label is found by its class name among
    // the windows. One that is hidden from earlier use is passed over.
    for (QWidget* const window : QApplication::topLevelWidgets())
    {
        if (window->inherits("QTipLabel") && window->isVisible())
            return {.popup = window, .rows = {{window, window->rect(), Inside(window->rect()), tip}}};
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

    struct Control
    {
        QWidget* widget;
        // Cuts the text area out of the widget's bounds. Null stands for a control without text,
        // of which just the size is checked.
        QRect (*text)(QRect const&);
        // When empty, the strokes are not compared. The progress bar is such a case: it must show
        // some ink, but its text is not spelled out here.
        QString label = {};
    };
    Control const controls[] = {
        {new QLineEdit("Typed text"), Inside, "Typed text"},
        {new QPushButton("Apply"), Inside, "Apply"},
        {new QCheckBox("Show hidden files"), AfterMark, "Show hidden files"},
        {new QRadioButton("Only scripts"), AfterMark, "Only scripts"},
        {spin, Inside, "1234"},
        {number, Inside, "12.50"},
        {combo, Inside, "Files of every type"},
        {progress, Inside},
        {tool, Inside, "Tools"},
        {new QSlider(Qt::Horizontal), nullptr},
        {new QScrollBar(Qt::Horizontal), nullptr},
    };
    for (Control const& control : controls)
        stage.layout->addWidget(control.widget);
    stage.Show();

    Opened opened;
    for (auto const& [widget, text, label] : controls)
    {
        // Geometry is relative to the parent, and all these widgets are direct children of the
        // host, so the host can be the surface for all of them.
        QRect const bounds = widget->geometry();
        opened.rows.push_back({stage.host.get(), bounds, text ? text(bounds) : QRect(), label});
    }
    return opened;
}

/// The controls of a form that a layout leaves at the width that they ask for, each with a part beside its text.
Opened ShowControlsAtTheirOwnWidth(Stage& stage)
{
    auto* const spin = stage.AddAtItsOwnWidth<QSpinBox>();
    spin->setRange(0, 99999);
    spin->setValue(12345);
    auto* const number = stage.AddAtItsOwnWidth<QDoubleSpinBox>();
    number->setRange(0, 9999);
    number->setValue(1234.5);
    number->setSuffix(" px");
    auto* const edit = stage.AddAtItsOwnWidth<QLineEdit>("Typed text");
    edit->setClearButtonEnabled(true);
    auto* const combo = stage.AddAtItsOwnWidth<QComboBox>();
    combo->addItem(Swatch(Qt::red), "A red brush");
    auto* const progress = stage.AddAtItsOwnWidth<QProgressBar>();
    // Qt puts the percentage in place of %p, so a value of 0 in the usual range of 0 to 100 reads
    // "Copied 0%".
    progress->setFormat("Copied %p%");
    progress->setValue(0);
    auto* const push = stage.AddAtItsOwnWidth<QPushButton>("Options");
    push->setMenu(new QMenu(push));
    QWidget* const plain[] = {stage.AddAtItsOwnWidth<QCheckBox>("Show hidden files"),
                              stage.AddAtItsOwnWidth<QRadioButton>("Only scripts")};
    std::pair<QToolButton::ToolButtonPopupMode, char const*> const toolModes[] = {
        {QToolButton::MenuButtonPopup, "Tools"}, {QToolButton::InstantPopup, "Instant tools"}};
    std::vector<QToolButton*> tools;
    for (auto const& [mode, name] : toolModes)
    {
        tools.push_back(stage.AddAtItsOwnWidth<QToolButton>());
        tools.back()->setText(name);
        tools.back()->setPopupMode(mode);
        tools.back()->setMenu(new QMenu(tools.back()));
    }
    stage.Show();

    std::vector<std::pair<QWidget*, QString>> labels = {{spin, "12345"},         {number, "1234.50 px"},
                                                        {edit, "Typed text"},    {combo, "A red brush"},
                                                        {progress, "Copied 0%"}, {push, "Options"}};
    // Check boxes and radio buttons are held as plain QWidget pointers here, so their text is read
    // through the property system.
    for (QWidget* const widget : plain)
        labels.emplace_back(widget, widget->property("text").toString());
    for (QToolButton* const tool : tools)
        labels.emplace_back(tool, tool->text());

    Opened opened;
    for (auto const& [widget, label] : labels)
    {
        // The combo box alone was given a swatch; for the others the colour stays invalid and no
        // icon is looked for.
        QColor const icon = widget == combo ? Qt::red : QColor();
        opened.rows.push_back({stage.host.get(), widget->geometry(), Inside(widget->geometry()), label, icon});
    }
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

    // The title is somewhere in the upper half of the group box. It goes without bounds, because
    // the height of that half says nothing about the height of a row.
    QRect const title = group->geometry().adjusted(0, 0, 0, -group->height() / 2);
    Opened opened{.rows = {{stage.host.get(), {}, title, group->title()}}};
    for (int tab = 0; tab < tabs->count(); ++tab)
        opened.rows.push_back({tabs, tabs->tabRect(tab), Inside(tabs->tabRect(tab)), tabs->tabText(tab)});
    return opened;
}

/// Titles with a part beside them, each as wide as it asks to be.
Opened ShowTitlesAtTheirOwnWidth(Stage& stage)
{
    auto* const tabs = stage.AddAtItsOwnWidth<QTabBar>();
    // The close button sits beside the text and must not take room from it, just as the box's
    // check mark and the header's sort arrow below must not.
    tabs->setTabsClosable(true);
    for (char const* const name : {"A panel of a longer name", "Another long title"})
        tabs->addTab(name);
    auto* const group = stage.AddAtItsOwnWidth<QGroupBox>("Options of the brush");
    group->setCheckable(true);
    group->setLayout(new QVBoxLayout);
    group->layout()->addWidget(new QCheckBox("Inside"));
    auto* const box = stage.Add<QToolBox>();
    for (char const* const name : {"Colours of the page", "Brushes"})
        box->addItem(new QWidget, name);
    auto* const model = new QStandardItemModel(0, 2, stage.host.get());
    model->setHorizontalHeaderLabels({"Name of the file", "Size"});
    model->appendRow({new QStandardItem("notes.txt"), new QStandardItem("12 KB")});
    auto* const view = stage.Add<QTreeView>();
    view->setModel(model);
    view->setSortingEnabled(true);
    view->sortByColumn(0, Qt::AscendingOrder);
    // Makes each column as wide as its header and contents ask for, so a title cut short means
    // that the theme asked for too little.
    view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    stage.Show();

    QRect const title = group->geometry().adjusted(0, 0, 0, -group->height() / 2);
    Opened opened{.rows = {{stage.host.get(), {}, title, group->title()}}};
    // Their close buttons make the tabs as tall as Qt's own style does.
    for (int tab = 0; tab < tabs->count(); ++tab)
        opened.rows.push_back({tabs, {}, Inside(tabs->tabRect(tab)), tabs->tabText(tab)});
    // The titles of a tool box are buttons that Qt makes inside it. Their geometry is relative to
    // a parent within the tool box, so their corner is mapped to the host first.
    for (QAbstractButton const* const page : box->findChildren<QAbstractButton*>())
    {
        QRect const rect(page->mapTo(stage.host.get(), QPoint()), page->size());
        opened.rows.push_back({stage.host.get(), rect, Inside(rect), page->text()});
    }
    AddSections(opened, *view->header());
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
    // Decided at compile time, since a list view has no header function to call. Table and tree
    // views name theirs differently.
    if constexpr (std::is_same_v<View, QTableView>)
        AddSections(opened, *view->horizontalHeader());
    else if constexpr (std::is_same_v<View, QTreeView>)
        AddSections(opened, *view->header());
    return opened;
}

/// As for a user who has not opened one before: Qt keeps the widths of the columns of the last file dialog.
void ForgetFileDialogs()
{
    // The group holds more than the column widths, and all of it goes. A test that needs the
    // defaults has to call this before it makes the dialog.
    QSettings(QSettings::UserScope, "QtProject").remove("FileDialog");
}

/// The dialog that File > Run Script opens, of Qt's own make, with what Qt kept of the last one to close.
QFileDialog& OpenFileDialog(Stage& stage, QFileDialog::ViewMode mode)
{
    // A stage may open several dialogs one after another; the host is shown for the first of them.
    if (!stage.host->isVisible())
        stage.Show();
    auto* const dialog = new QFileDialog(stage.host.get(), "Run Script", QString::fromStdString(stage.folder.Path()),
                                         "Scripts (*.js);;All files (*)");
    // The platform's own dialog would have no Qt widgets inside, and the searches for child views,
    // buttons and combo boxes would find nothing.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setViewMode(mode);
    dialog->show();

    // Another thread reads the folder.
    auto const* const view = dialog->findChild<QListView*>("listView");
    QTimer patience;
    // The loop below sleeps until an event arrives. The timer's own timeout is such an event, so
    // the wait ends after 30 seconds even if the folder is never read, and the expectation then
    // reports it.
    patience.setSingleShot(true);
    patience.start(std::chrono::seconds(30));
    // The list view is counted in either view mode. Its root is asked for each time, since it can
    // change while the folder loads.
    auto const shown = [view] { return view->model()->rowCount(view->rootIndex()); };
    while (shown() < Stage::kScripts && patience.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(shown(), Stage::kScripts) << "The dialog has not read its folder";
    Settle();
    return *dialog;
}

QFileDialog& ShowFileDialog(Stage& stage, QFileDialog::ViewMode mode)
{
    ForgetFileDialogs();
    return OpenFileDialog(stage, mode);
}

/// As the user does, after which Qt keeps the widths of its columns for the next one.
void Close(QFileDialog& dialog)
{
    // The dialog was made with new by OpenFileDialog. After this call the reference, and any view
    // or header taken from the dialog, must not be used again.
    dialog.reject();
    delete &dialog;
    Settle();
}

/// The titles of the columns of a file dialog's detailed view, and what each file shows in each of them.
Opened DetailsOf(QTreeView const& view)
{
    Opened opened;
    AddSections(opened, *view.header());
    QAbstractItemModel const& model = *view.model();
    for (int row = 0; row < model.rowCount(view.rootIndex()); ++row)
    {
        // Unlike RowsOf, this takes every column, and it gives no text area, so the whole cell
        // counts as the place for the label.
        for (int column = 0; column < model.columnCount(view.rootIndex()); ++column)
        {
            QModelIndex const index = model.index(row, column, view.rootIndex());
            opened.rows.push_back({view.viewport(), view.visualRect(index), {}, index.data().toString()});
        }
    }
    return opened;
}

Opened ShowFileList(Stage& stage)
{
    QFileDialog const& dialog = ShowFileDialog(stage, QFileDialog::List);
    // The row rectangles are read after the dialog has settled. The dialog stays open under the
    // stage's host, so its viewport can still be grabbed by the caller.
    return RowsOf(*dialog.findChild<QListView*>("listView"));
}

Opened ShowFileDetails(Stage& stage)
{
    QFileDialog const& dialog = ShowFileDialog(stage, QFileDialog::Detail);
    auto const* const view = dialog.findChild<QTreeView*>("treeView");
    // Covers the names of the files and the column titles. DetailsOf is the one that looks at the
    // other cells too.
    Opened opened = RowsOf(*view);
    AddSections(opened, *view->header());
    return opened;
}

// The name is the object name that Qt gives to the combo box inside its dialog, such as
// "lookInCombo" for the list of folders.
Opened OpenFileDialogCombo(Stage& stage, char const* name)
{
    return OpenPopup(*ShowFileDialog(stage, QFileDialog::List).findChild<QComboBox*>(name));
}

/// Qt's own style in place of the theme's, in the theme's colours and font, for as long as it lives: what a widget
/// shows there is what the theme must show too.
class QtsOwnStyle
{
public:
    // Palette and font are copied in the initializers, before the body changes the style, because
    // a new style can bring its own palette. Both are then set again, so that the drawing differs
    // and the colours and font do not.
    QtsOwnStyle() : mPalette(QApplication::palette()), mFont(QApplication::font())
    {
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        QApplication::setPalette(mPalette);
        QApplication::setFont(mFont);
    }
    // Applies the theme anew instead of restoring the old style object, which the application
    // owned and deleted when it was replaced.
    ~QtsOwnStyle() { kivui::qt::ApplyThemeToApplication(); }

    QtsOwnStyle(QtsOwnStyle const&) = delete;
    QtsOwnStyle& operator=(QtsOwnStyle const&) = delete;

private:
    QPalette mPalette;
    QFont mFont;
};

struct Case
{
    char const* name;
    // A plain function pointer. Lambdas without captures convert to it, which lets the list of
    // cases below bind an extra argument.
    Opened (*open)(Stage&);
};

// GoogleTest builds the test's name from this, so the names have to be unique and made of letters
// and digits.
std::string NameOf(testing::TestParamInfo<Case> const& info)
{
    return info.param.name;
}

// GoogleTest finds this by the type of its argument and prints the name in place of the struct's
// raw bytes.
void PrintTo(Case const& value, std::ostream* out)
{
    *out << value.name;
}

/// How often each colour occurs in the area.
std::map<QRgb, int> ColorsIn(QImage const& picture, QRect const& area)
{
    // Clipped to the picture, so pixel() is never asked for a point outside. An area wholly
    // outside gives an empty rectangle, the loops do not run and the map stays empty.
    QRect const inside = area & picture.rect();
    std::map<QRgb, int> colors;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
    {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++colors[picture.pixel(x, y)];
    }
    return colors;
}

// Taken as the ground that text stands on, which holds while the text covers less than the ground
// does. With equal counts the lowest colour value wins; without colours the answer is 0.
QRgb CommonestOf(std::map<QRgb, int> const& colors)
{
    return colors.empty() ? 0
                          : std::ranges::max_element(colors, {}, [](auto const& entry) { return entry.second; })->first;
}

QRgb CommonestColor(QImage const& picture, QRect const& area)
{
    return CommonestOf(ColorsIn(picture, area));
}

/// How far each pixel's grey stands from that of the area's commonest colour, with how many pixels do.
std::map<int, int> ContrastsIn(QImage const& picture, QRect const& area)
{
    // Colours at the same distance are added together, whether lighter or darker. On a ground of
    // grey 40, pixels of grey 200 are counted under 160, and the ground itself under 0.
    std::map<QRgb, int> const colors = ColorsIn(picture, area);
    if (colors.empty())
        return {};
    int const ground = qGray(CommonestOf(colors));
    std::map<int, int> contrasts;
    for (auto const& [color, count] : colors)
        contrasts[std::abs(qGray(color) - ground)] += count;
    return contrasts;
}

// In steps of grey from 0 to 255.
constexpr int kTextContrast = 40;

/// How many pixels of the area stand out from its commonest colour as much as text does.
int CountInk(QImage const& picture, QRect const& area)
{
    int ink = 0;
    // With 900 pixels at contrast 0, 30 at 25 and 50 at 160, the ink is 50: the faint ones may be
    // a shade of the background.
    for (auto const& [contrast, count] : ContrastsIn(picture, area))
        ink += contrast >= kTextContrast ? count : 0;
    return ink;
}

int StrongestContrast(QImage const& picture, QRect const& area)
{
    std::map<int, int> const contrasts = ContrastsIn(picture, area);
    // The map is sorted by contrast, so its last key is the greatest.
    return contrasts.empty() ? 0 : contrasts.rbegin()->first;
}

int CountColor(QImage const& picture, QRect const& area, QColor const& color)
{
    constexpr int kTolerance = 8;
    int found = 0;
    for (auto const& [rgb, count] : ColorsIn(picture, area))
    {
        // All three channels have to be close by themselves. The tolerance takes in small
        // differences in drawing, and alpha is not compared.
        bool const near = std::abs(qRed(rgb) - color.red()) <= kTolerance &&
                          std::abs(qGreen(rgb) - color.green()) <= kTolerance &&
                          std::abs(qBlue(rgb) - color.blue()) <= kTolerance;
        found += near ? count : 0;
    }
    return found;
}

/// Which pixel columns of the area hold ink that stands out as much as given. Each pixel row has a ground of its own,
/// for a gradient or the edge of a frame.
std::vector<bool> InkColumns(QImage const& picture, QRect const& area, int contrast)
{
    QRect const inside = area & picture.rect();
    std::vector<bool> columns(std::max(inside.width(), 0));
    for (int y = inside.top(); y <= inside.bottom(); ++y)
    {
        int const ground = qGray(CommonestColor(picture, {inside.left(), y, inside.width(), 1}));
        for (int x = inside.left(); x <= inside.right(); ++x)
        {
            if (std::abs(qGray(picture.pixel(x, y)) - ground) >= contrast)
                columns[x - inside.left()] = true;
        }
    }
    return columns;
}

/// The columns that the strokes of the label cover for the most part, drawn alone and whole, black on white, from
/// the first to the last.
std::vector<bool> StrokesOf(QString const& label, QFont const& font)
{
    // Black on white, a pixel counts from 160 of 255 steps on, that is when ink covers about five
    // eighths of it. Thinner edges may turn out differently in the widget and are not demanded
    // there.
    constexpr int kMostlyCovered = 160;
    QFontMetrics const metrics(font);
    // Wide enough that the ground is the commonest colour of every pixel row.
    int const margin = metrics.horizontalAdvance(label);
    // The label takes the middle third of the width, so at least two thirds of each pixel row stay
    // white. drawText takes the baseline, hence the ascent added to the first third of the height.
    QImage alone(3 * margin, 3 * metrics.height(), QImage::Format_RGB32);
    alone.fill(Qt::white);
    QPainter painter(&alone);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(margin, metrics.height() + metrics.ascent(), label);
    painter.end();

    std::vector<bool> const columns = InkColumns(alone, alone.rect(), kMostlyCovered);
    auto const first = std::ranges::find(columns, true);
    // base() of the reversed search points just past the last inked column, so the two iterators
    // enclose the strokes. When nothing is inked, first is the end and last the beginning, and the
    // result is empty.
    auto const last = std::ranges::find(columns | std::views::reverse, true).base();
    return first < last ? std::vector<bool>(first, last) : std::vector<bool>();
}

/// How many columns of the label's strokes the area leaves without ink where it shows the label best: all of them
/// where the area is too narrow for it.
int CountMissingStrokes(QImage const& picture, QRect const& area, QString const& label, QFont const& font)
{
    // Any text, in any colour, stands out as much where a stroke covers most of a pixel.
    constexpr int kAnyText = kTextContrast / 2;
    // Slides the strokes over the area and keeps the best fit. Ink in the area where the label has
    // none is ignored, so an icon or a frame beside the text does no harm.
    std::vector<bool> const strokes = StrokesOf(label, font);
    std::vector<bool> const shown = InkColumns(picture, area, kAnyText);
    // Starts at the worst result. Strokes 60 columns wide with 45 inked, in an area 50 wide, never
    // enter the loop and give 45.
    int fewest = static_cast<int>(std::ranges::count(strokes, true));
    // Without this, a label that draws nothing would fit everywhere and pass with 0.
    if (!fewest)
        ADD_FAILURE() << "The label " << label.toStdString() << " draws nothing by itself";
    // Written as a sum because the sizes are unsigned: a difference would wrap around when the
    // area is narrower than the strokes.
    for (std::size_t offset = 0; offset + strokes.size() <= shown.size(); ++offset)
    {
        int missing = 0;
        // One column that should be inked and is not counts as 1, so the result is comparable with
        // the small tolerance that the caller allows.
        for (std::size_t column = 0; column < strokes.size(); ++column)
            missing += strokes[column] && !shown[offset + column] ? 1 : 0;
        fewest = std::min(fewest, missing);
    }
    return fewest;
}

/// How plainly a line runs across the rectangle: the least contrast with the ground over the middle half of the pixel
/// row that stands out most.
int LineContrast(QImage const& picture, QRect const& rect, QRgb ground)
{
    QRect const inside = rect & picture.rect();
    int plainest = 0;
    // For each pixel row the faintest pixel decides, so a gap or a piece of text does not pass for
    // a line; of the rows, the plainest decides. In a rectangle 100 wide the columns from 25 to
    // about 75 are looked at, which leaves room for a line that stops short of the edges.
    for (int y = inside.top(); y <= inside.bottom(); ++y)
    {
        int faintest = std::numeric_limits<int>::max();
        for (int x = inside.left() + inside.width() / 4; x < inside.right() - inside.width() / 4; ++x)
            faintest = std::min(faintest, std::abs(qGray(picture.pixel(x, y)) - qGray(ground)));
        // Still at the maximum when the rectangle is too narrow to have a middle half. Such a row
        // says nothing, and the result stays 0.
        if (faintest != std::numeric_limits<int>::max())
            plainest = std::max(plainest, faintest);
    }
    return plainest;
}

std::string Describe(Row const& row)
{
    // Rows without bounds are described by their text area, the one rectangle that they have.
    QRect const rect = row.bounds.isNull() ? row.text : row.bounds;
    return QStringLiteral("the row at %1, %2 of %3 x %4 on a %5")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height())
        .arg(row.surface->metaObject()->className())
        .toStdString();
}

/// That every label shows whole and every separator takes room and shows a line, at least as plain as given.
void ExpectWholeLabelsAndLines(Opened const& opened, int plainestLine)
{
    // One column may differ, as the label can start at another fraction of a pixel in the widget
    // than when drawn alone.
    constexpr int kEdgeJitter = 1;
    // Half of a swatch of 16 by 16, so 128 pixels of its colour have to show.
    constexpr int kMostOfAnIcon = kSwatchSize * kSwatchSize / 2;
    std::map<QWidget*, QImage> pictures;
    for (Row const& row : opened.rows)
    {
        if (row.label.isEmpty())
            continue;
        SCOPED_TRACE(Describe(row));
        // Each surface is grabbed once and the picture kept for its other rows. The rows'
        // rectangles are used as pixel positions in it, which presumes one pixel per unit.
        QImage& picture = pictures[row.surface];
        if (picture.isNull())
            picture = row.surface->grab().toImage();
        // The whole row is searched and not just its text area, because a style may start the text
        // further left than AfterMark supposes.
        QRect const area = row.bounds.isNull() ? row.text : row.bounds;
        EXPECT_LE(CountMissingStrokes(picture, area, row.label, row.surface->font()), kEdgeJitter)
            << '"' << row.label.toStdString() << "\" is cut short";
        if (row.icon.isValid())
        {
            EXPECT_GE(CountColor(picture, row.bounds, row.icon), kMostOfAnIcon) << "Its icon is missing";
        }
    }
    // Past this point the popup is needed, and it may be null when there are no separators.
    if (opened.separators.empty())
        return;

    QImage const picture = opened.popup->grab().toImage();
    // The ground is that of the whole popup: within a separator's few pixel rows, the line itself
    // could be the commonest colour.
    QRgb const ground = CommonestColor(picture, picture.rect());
    for (QRect const& separator : opened.separators)
    {
        EXPECT_FALSE(separator.isEmpty()) << "A separator takes no room";
        EXPECT_GE(LineContrast(picture, separator, ground), plainestLine) << "A separator shows no line";
    }
}

class Themed : public UITest
{
protected:
    // Runs before the members of a derived fixture are made, so the widgets of a stage are created
    // under the theme.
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
    // As a member of the derived class it is destroyed before the base's destructor resets the
    // theme and the skin set.
    Stage stage;
};

TEST_P(ThemedWidgets, RowsAndPopupsHaveAControlsSizeAndShowTheirText)
{
    constexpr int kLeastInk = 12;
    constexpr int kWidestPopup = 640;
    constexpr int kPlainLine = 16;
    // Qt's own style draws a separator in the window's colour, a little darker.
    constexpr int kFaintLine = 6;
    for (char const* const set : {kV5SetName, kV4SetName})
    {
        for (float const brightness : {Theme::kDarkBrightness, Theme::kLightBrightness})
        {
            SCOPED_TRACE(testing::Message() << set << " at brightness " << brightness);
            SkinManager::SetDefaultSet(set);
            Theme::Get().SetBrightness(brightness);
            // The brightness was set on the shared theme, and the application's palette and style
            // follow on this notice.
            Theme::NotifyThemeChanged();

            {
                SCOPED_TRACE("under Qt's own style");
                // Declared before the stage, so the widgets are gone when its destructor brings
                // the theme back. The same checks have to pass in Qt's own drawing, which shows
                // that they ask for nothing that Qt does not do itself.
                QtsOwnStyle const qtsOwn;
                Stage stage;
                ExpectWholeLabelsAndLines(GetParam().open(stage), kFaintLine);
            }

            // A new stage with new widgets, so nothing carries over from the pass under the other
            // style.
            Stage stage;
            Opened const opened = GetParam().open(stage);
            ASSERT_FALSE(opened.rows.empty());
            // Heights are measured in lines of the host's font, so the limits below move with the
            // font that the theme sets.
            int const line = stage.host->fontMetrics().height();
            std::map<QWidget*, QImage> pictures;
            for (Row const& row : opened.rows)
            {
                SCOPED_TRACE(Describe(row));
                if (!row.bounds.isNull())
                {
                    // With a line of 16, a row with text has to be 16 to 32 high. A control
                    // without text, such as a slider, may be lower but not empty.
                    EXPECT_THAT(row.bounds.height(), AllOf(Ge(row.text.isNull() ? 1 : line), Le(2 * line)));
                    EXPECT_TRUE(row.surface->rect().contains(row.bounds))
                        << "on " << row.surface->size().width() << " x " << row.surface->size().height();
                }
                if (!row.text.isNull())
                {
                    QImage& picture = pictures[row.surface];
                    if (picture.isNull())
                        picture = row.surface->grab().toImage();
                    // A handful of pixels tells text from none at all. Whether the text is
                    // complete is for the comparison of strokes at the end.
                    EXPECT_GE(CountInk(picture, row.text), kLeastInk) << "no text shows";
                }
            }
            if (opened.popup)
            {
                auto const rows = static_cast<int>(opened.rows.size());
                // Allows two lines for every row and for two more: with 4 rows, 12 lines. This
                // catches a popup that has grown far beyond what it lists.
                EXPECT_LE(opened.popup->height(), (rows + 2) * 2 * line);
                EXPECT_LE(opened.popup->width(), kWidestPopup);
            }
            ExpectWholeLabelsAndLines(opened, kPlainLine);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    StockWidgets, ThemedWidgets,
    testing::Values(
        Case{"ComboPopup", [](Stage& stage) { return OpenCombo(stage, /*editable=*/false); }},
        Case{"EditableComboPopup", [](Stage& stage) { return OpenCombo(stage, /*editable=*/true); }},
        Case{"Menu", [](Stage& stage) { return OpenMenu(stage, /*submenu=*/false); }},
        Case{"Submenu", [](Stage& stage) { return OpenMenu(stage, /*submenu=*/true); }}, Case{"ToolTip", OpenToolTip},
        Case{"Controls", ShowControls}, Case{"Titles", ShowTitles}, Case{"ListView", ShowItemView<QListView>},
        Case{"TreeView", ShowItemView<QTreeView>}, Case{"TableView", ShowItemView<QTableView>},
        Case{"FileList", ShowFileList}, Case{"FileDetails", ShowFileDetails},
        Case{"FileLookIn", [](Stage& stage) { return OpenFileDialogCombo(stage, "lookInCombo"); }},
        Case{"FileTypes", [](Stage& stage) { return OpenFileDialogCombo(stage, "fileTypeCombo"); }},
        Case{"ComboPopupAtItsOwnWidth", [](Stage& stage) { return OpenComboAtItsOwnWidth(stage, /*icons=*/false); }},
        Case{"ComboPopupWithIcons", [](Stage& stage) { return OpenComboAtItsOwnWidth(stage, /*icons=*/true); }},
        Case{"ControlsAtTheirOwnWidth", ShowControlsAtTheirOwnWidth},
        Case{"TitlesAtTheirOwnWidth", ShowTitlesAtTheirOwnWidth}),
    NameOf);

TEST_F(ThemedControl, APartlyCheckedBoxIsMarkedLikeACheckedOne)
{
    auto* const box = stage.Add<QCheckBox>("Part of the files");
    box->setTristate(true);
    stage.Show();
    // The check mark is drawn at the left end of the widget, so a square as high as the widget is
    // cut out, without the label.
    QRect const mark(0, 0, box->height(), box->height());
    QColor const accent = quelm::qt::ToQColor(utilities::GetRoleColor(ColorRole::kAccent));

    std::map<Qt::CheckState, QImage> pictures;
    for (Qt::CheckState const state : {Qt::Checked, Qt::PartiallyChecked})
    {
        box->setCheckState(state);
        pictures[state] = box->grab().toImage().copy(mark);
        // A widget 20 high has to show 20 accent pixels among the 400 of the square, in either
        // state. The comparison afterwards makes sure that the two states can still be told apart.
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
    // The area is the lowest quarter of the right half: in a slider of 200 by 20, from 100 across
    // and 15 down. The value is 0, so the handle is not in it and ink there can come from the
    // ticks.
    EXPECT_GT(CountInk(slider->grab().toImage(), below), 0);
}

TEST_F(ThemedControl, ASpinBoxAtItsLimitDimsTheArrowThatCannotStep)
{
    auto* const spin = stage.Add<QSpinBox>();
    spin->setRange(0, 10);
    stage.Show();
    constexpr int kArrowsWidth = 16;
    // The arrows stand one above the other at the right end, so the strip's upper half is for
    // stepping up and the lower half for stepping down.
    QRect const arrows = spin->rect().adjusted(spin->width() - kArrowsWidth, 0, 0, 0);
    QRect const up = arrows.adjusted(0, 0, 0, -arrows.height() / 2);
    QRect const down = arrows.adjusted(0, arrows.height() / 2, 0, 0);

    // At 0 the value cannot go down and at 10 it cannot go up. Both arrows are measured in the
    // same picture, so the test depends on no particular colour.
    for (auto const& [value, dim, lit] : {std::tuple(0, down, up), std::tuple(10, up, down)})
    {
        spin->setValue(value);
        QImage const picture = spin->grab().toImage();
        EXPECT_LT(StrongestContrast(picture, dim), StrongestContrast(picture, lit)) << value;
    }
}

class ThemedAtScale : public Themed, public testing::WithParamInterface<float>
{
protected:
    // The base class has applied the theme by now, so the change of scale has to reach an
    // application that is already themed.
    ThemedAtScale() { kivui::ui::UI_NodeManager::Get().SetScaleFactor(GetParam()); }
};

TEST_P(ThemedAtScale, AComboBoxsPopupShowsItsItemsWhole)
{
    Stage stage;
    Opened const opened = OpenComboAtItsOwnWidth(stage, /*icons=*/false);
    for (Row const& row : opened.rows)
        EXPECT_TRUE(row.surface->rect().contains(row.bounds)) << Describe(row);
    // The popup has no separators, so the line contrast passed here is never used.
    ExpectWholeLabelsAndLines(opened, /*plainestLine=*/0);
}

TEST_P(ThemedAtScale, AViewsColumnsOfTheDefaultWidthShowShortTextsWhole)
{
    // Each view gets a stage of its own, as Show can lay out a stage's widgets just once. Column
    // widths are left as Qt and the theme set them.
    for (Opened (*const show)(Stage&) : {ShowItemView<QTreeView>, ShowItemView<QTableView>})
    {
        Stage stage;
        ExpectWholeLabelsAndLines(show(stage), /*plainestLine=*/0);
    }
}

void ExpectEveryColumnWholeAndInSight(QTreeView const& view)
{
    Opened const opened = DetailsOf(view);
    // Being inside the viewport comes first: a column that is scrolled out of sight cannot be
    // judged by its pixels.
    for (Row const& row : opened.rows)
        EXPECT_TRUE(row.surface->rect().contains(row.bounds)) << Describe(row) << " is out of sight";
    ExpectWholeLabelsAndLines(opened, /*plainestLine=*/0);
}

TEST_P(ThemedAtScale, AFileDialogOpensWideEnoughToShowEveryColumnWhole)
{
    Stage stage;
    // ShowFileDialog forgets the saved widths beforehand, so the columns seen here are those of a
    // first dialog.
    ExpectEveryColumnWholeAndInSight(*ShowFileDialog(stage, QFileDialog::Detail).findChild<QTreeView*>("treeView"));
}

INSTANTIATE_TEST_SUITE_P(UIScales, ThemedAtScale, testing::Values(1.0f, 1.25f, 2.0f),
                         [](testing::TestParamInfo<float> const& info) {
                             // 1.25 becomes "At125Percent": whole percentages, because a test's
                             // name may not contain a point.
                             return "At" + std::to_string(static_cast<int>(info.param * 100)) + "Percent";
                         });

/// A user who opens file dialogs one after another, in this run and in one before it at another UI scale, and sees
/// their detailed views.
class FileDialogColumns : public Themed
{
protected:
    // Widths saved by an earlier test, or by any other program that uses Qt's dialog, would
    // otherwise decide how the first dialog opens.
    FileDialogColumns() { ForgetFileDialogs(); }

    static void SetScale(float scale) { kivui::ui::UI_NodeManager::Get().SetScaleFactor(scale); }

    /// In the view as it shows, or after the user turns to it from the list.
    QTreeView& OpenDetails(QFileDialog::ViewMode mode)
    {
        QFileDialog& dialog = OpenFileDialog(stage, mode);
        if (mode == QFileDialog::List)
        {
            auto const* const button = dialog.findChild<QToolButton*>("detailModeButton");
            // The switch is made in the open dialog with a real click, so the columns have to be
            // fitted when the view turns up and not just when the dialog is shown.
            mouse.Click(CenterOf(*button));
        }
        return *dialog.findChild<QTreeView*>("treeView");
    }

    // The dialog is the top-level window around the view. The cast is unchecked, so the view has
    // to come from a file dialog, as those of OpenDetails do.
    static QFileDialog& DialogOf(QTreeView const& view) { return *static_cast<QFileDialog*>(view.window()); }

    static PointT<int> CenterOf(QWidget const& widget)
    {
        QPoint const center = widget.mapToGlobal(widget.rect().center());
        return {center.x(), center.y()};
    }

    /// Where the user grabs the column to resize it: at its right edge, on the header.
    static PointT<int> RightEdgeOf(QHeaderView const& header, int column)
    {
        // The last pixel inside the section: one that starts at 100 and is 80 wide is grabbed at
        // 179.
        int const edge = header.sectionViewportPosition(column) + header.sectionSize(column) - 1;
        QPoint const point = header.viewport()->mapToGlobal(QPoint(edge, header.height() / 2));
        return {point.x(), point.y()};
    }

    /// The list of places beside the files, Computer and the home folder among them.
    static void ExpectEveryPlaceWholeAndInSight(QListView const& places)
    {
        Opened const opened = RowsOf(places);
        // right() is the last pixel that still belongs to the rectangle, so a place may reach the
        // viewport's edge but not pass it.
        for (Row const& row : opened.rows)
            EXPECT_LE(row.bounds.right(), places.viewport()->rect().right()) << Describe(row) << " is out of sight";
        ExpectWholeLabelsAndLines(opened, /*plainestLine=*/0);
    }

    static void ExpectTheNameToTakeTheRest(QTreeView const& view)
    {
        // The length is the sum of all the sections. Shorter than the viewport there is an empty
        // strip, longer and the view has to scroll.
        EXPECT_EQ(view.header()->length(), view.viewport()->width()) << "The columns leave room or run out of sight";
    }

    Stage stage;
};

class FileDialogAfterAnotherScale : public FileDialogColumns,
                                    public testing::WithParamInterface<std::pair<float, float>>
{};

TEST_P(FileDialogAfterAnotherScale, ShowsEveryColumnWholeAndGivesTheNameTheRest)
{
    auto const [before, now] = GetParam();
    for (QFileDialog::ViewMode const mode : {QFileDialog::Detail, QFileDialog::List})
    {
        SCOPED_TRACE(mode == QFileDialog::Detail ? "opened in its details" : "turned to its details from the list");
        // The dialog closed at the end of the round before has saved its widths, so each round
        // starts by dropping them.
        ForgetFileDialogs();
        SetScale(before);
        // Leaves behind the widths of a dialog at the old scale. The next dialog finds them
        // although they fit another text size.
        Close(OpenFileDialog(stage, QFileDialog::Detail));

        SetScale(now);
        QTreeView const& details = OpenDetails(mode);
        ExpectEveryColumnWholeAndInSight(details);
        ExpectTheNameToTakeTheRest(details);
        ExpectEveryPlaceWholeAndInSight(*DialogOf(details).findChild<QListView*>("sidebar"));
        // Comes last, because it deletes the dialog and details refers to a view inside it.
        Close(DialogOf(details));
    }
}

INSTANTIATE_TEST_SUITE_P(UIScales, FileDialogAfterAnotherScale,
                         testing::Values(std::pair(2.0f, 1.0f), std::pair(2.0f, 1.25f), std::pair(1.25f, 2.0f),
                                         std::pair(1.0f, 2.0f)),
                         [](testing::TestParamInfo<std::pair<float, float>> const& info) {
                             // The pair 2 and 1.25 gives "From200To125Percent", which keeps the
                             // names unique and free of points.
                             auto const percent = [](float scale) { return std::to_string(int(scale * 100)); };
                             return "From" + percent(info.param.first) + "To" + percent(info.param.second) + "Percent";
                         });

TEST_F(FileDialogColumns, AWidthThatTheUserChoseStaysInTheNextDialogOfTheRun)
{
    constexpr int kSizeColumn = 1, kTypeColumn = 2;
    constexpr int kChange = 40;
    // One column is widened and the other narrowed, so a dialog that merely enforces a least or a
    // greatest width does not pass.
    for (auto const& [column, change] : {std::pair(kSizeColumn, kChange), std::pair(kTypeColumn, -kChange)})
    {
        SCOPED_TRACE(testing::Message() << "column " << column << " resized by " << change);
        ForgetFileDialogs();
        QTreeView& first = OpenDetails(QFileDialog::Detail);
        QHeaderView const& header = *first.header();
        // The width that the dialog chose by itself. It and the width after the drag are kept as
        // plain numbers, since the header is gone once the dialog closes.
        int const fitted = header.sectionSize(column);
        mouse.Drag(RightEdgeOf(header, column), RightEdgeOf(header, column) + PointT<int>(change, 0));
        int const chosen = header.sectionSize(column);
        // Ends the test here if the drag went wrong, as the comparisons with later dialogs would
        // mean nothing.
        ASSERT_EQ(chosen, fitted + change) << "The drag missed the column's edge";
        Close(DialogOf(first));

        // Two more dialogs, one opened in its details and one turned to them. Each is closed
        // again, so the second shows that the width also outlasts a dialog in which the user
        // changed nothing.
        for (QFileDialog::ViewMode const mode : {QFileDialog::Detail, QFileDialog::List})
        {
            QTreeView& next = OpenDetails(mode);
            EXPECT_EQ(next.header()->sectionSize(column), chosen);
            // The change has to be made up by the name column, so that the columns still fill the
            // view exactly.
            ExpectTheNameToTakeTheRest(next);
            Close(DialogOf(next));
        }
    }
}

} // namespace
} // namespace test
