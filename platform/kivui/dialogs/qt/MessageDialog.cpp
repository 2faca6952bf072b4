/*
 * Builds and runs the Qt dialog behind a message box. The dialog copies the box's text, buttons,
 * field and choices into widgets when it is made; RunMessageDialog then blocks in a nested event
 * loop and writes the field and the choice back. PostErrorDialog uses the same dialog class but
 * returns at once and lets the dialog delete itself when closed. Both look for the active window
 * as parent where no node gives one.
 */
#include <kivui/dialogs/qt/MessageDialog.h>

#include <kivui/qt/Bridge.h>
#include <kivui/resources/ResourceManager.h>
#include <kivui/skins/core/Utilities.h>
#include <kivui/ui/internal/FocusTracker.h>

#include <kivcore/config/Localizer.h>
#include <quelm/qt/PainterQuelm.h>

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace kivui::qt {

namespace {

using dialogs::UI_MessageBox;

// Lengths before the UI scale; Scaled turns the margin of 18 into 27 at a factor of 1.5.
constexpr int kMargin = 18;
constexpr int kSpacing = 12;
constexpr int kIconSize = 32;
constexpr int kFieldWidth = 260;
constexpr int kTextWidth = 320;

class IconView final : public QWidget
{
public:
    explicit IconView(UI_MessageBox::Icon icon) : mCaution(icon == UI_MessageBox::Icon::kCaution)
    {
        setFixedSize(Scaled(kIconSize), Scaled(kIconSize));
    }

private:
    void paintEvent(QPaintEvent*) override
    {
        constexpr auto kCautionColor = quelm::ColorRGBA::FromRGB(0xe0a030);
        auto const image = utility::GetUIImageCache().GetImage(
            utility::GetUIResources(), nullptr, mCaution ? "Caution" : "Note", quelm::ImageFileType::kSVG);

        QPainter painter(this);
        quelm::qt::PainterQuelm(painter).DrawImage(
            *image, kivcore::geom::ToFloatRect({0, 0, width(), height()}),
            mCaution ? kCautionColor : skins::core::utilities::GetRoleColor(skins::core::ColorRole::kAccent));
    }

    bool mCaution;
};

class MessageDialog final : public QDialog
{
public:
    MessageDialog(UI_MessageBox const& box, QWidget* parent) : QDialog(parent)
    {
        setWindowTitle(QString::fromStdU16String(box.GetTitle()));

        auto* const layout = new QVBoxLayout(this);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->setContentsMargins(QMargins() + Scaled(kMargin));
        layout->setSpacing(Scaled(kMargin));
        layout->addLayout(MakeContent(box));
        layout->addWidget(MakeButtons(box.GetButtons(), box.GetDefaultResponse()));
    }

    // Runs after a declined box too, so the box holds the last text in either case. A box without
    // a field or a list is left as it was.
    void WriteBack(UI_MessageBox& box) const
    {
        if (mInput)
            box.SetInput(mInput->text().toStdU16String());
        // The list exists only with choices in it, so its index is not Qt's -1, which would turn
        // into a huge number and raise.
        if (mChoices)
            box.SetChoiceIndex(static_cast<std::size_t>(mChoices->currentIndex()));
    }

private:
    QLayout* MakeContent(UI_MessageBox const& box)
    {
        // Made without a parent: addLayout in the constructor hands the row and its widgets to the
        // dialog.
        auto* const row = new QHBoxLayout;
        row->setSpacing(Scaled(kSpacing));
        if (box.GetIcon() != UI_MessageBox::Icon::kNone)
            row->addWidget(new IconView(box.GetIcon()), 0, Qt::AlignTop);

        auto* const label = new QLabel;
        // Left to itself, QLabel guesses the format and would render a text that contains HTML
        // tags.
        label->setTextFormat(Qt::PlainText);
        label->setText(QString::fromStdU16String(box.GetText()));
        row->addWidget(label);

        if (box.GetInput())
            row->addWidget(MakeInput(*box.GetInput()));
        if (!box.GetChoices().empty())
            row->addWidget(MakeChoices(box));
        // Known only after the two steps above. A label beside a field stays unwrapped; a text
        // alone wraps and gets a width of at least 320 before scaling.
        if (!mInput && !mChoices)
        {
            label->setWordWrap(true);
            label->setMinimumWidth(Scaled(kTextWidth));
        }
        return row;
    }

    QWidget* MakeInput(std::u16string const& text)
    {
        mInput = new QLineEdit(QString::fromStdU16String(text));
        mInput->setMinimumWidth(Scaled(kFieldWidth));
        mInput->selectAll();
        return mInput;
    }

    QWidget* MakeChoices(UI_MessageBox const& box)
    {
        mChoices = new QComboBox;
        mChoices->setMinimumWidth(Scaled(kFieldWidth));
        for (std::u16string const& choice : box.GetChoices())
            mChoices->addItem(QString::fromStdU16String(choice));
        // The items must be there first, as an index into an empty list selects nothing.
        mChoices->setCurrentIndex(static_cast<int>(box.GetChoiceIndex()));
        return mChoices;
    }

    QWidget* MakeButtons(UI_MessageBox::Buttons kind, UI_MessageBox::Response defaultResponse)
    {
        auto* const buttons = new QDialogButtonBox(this);
        auto const add = [buttons](char const* key, QDialogButtonBox::ButtonRole role) {
            return buttons->addButton(QString::fromStdU16String(kivcore::config::WideLocalizedString(key)), role);
        };

        bool const question = kind == UI_MessageBox::Buttons::kYesNo;
        mDefault =
            add(question ? "$$$/kivui/dialogs/Yes=Yes" : "$$$/kivui/dialogs/OK=OK", QDialogButtonBox::AcceptRole);
        // A box with OK alone has no decline button, so its default stays OK whatever the box
        // asks; Escape still closes it as declined.
        if (kind != UI_MessageBox::Buttons::kOK)
        {
            QPushButton* const decline = add(question ? "$$$/kivui/dialogs/No=No" : "$$$/kivui/dialogs/Cancel=Cancel",
                                             QDialogButtonBox::RejectRole);
            if (defaultResponse == UI_MessageBox::Response::kDeclined)
                mDefault = decline;
        }
        // QDialogButtonBox would otherwise make its accept button the default when it is shown,
        // even where No was asked for.
        mDefault->setDefault(true);

        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        return buttons;
    }

    void showEvent(QShowEvent* event) override
    {
        QDialog::showEvent(event);
        // The edit field comes before the list, and the default button gets the focus if there is
        // neither.
        QWidget* const field = mInput ? static_cast<QWidget*>(mInput) : mChoices;
        (field ? field : mDefault)->setFocus();
    }

    QLineEdit* mInput = nullptr;
    QComboBox* mChoices = nullptr;
    /// The button that Return presses, which has the focus where the box has no field.
    QPushButton* mDefault = nullptr;
};

/// The layer's active window comes before Qt's, which lags behind and may be one that has just been closed.
QWidget* FindActiveWindow()
{
    if (QWidget* const modal = QApplication::activeModalWidget())
        return modal;

    ui::OS_Window const* const active = ui::FocusTracker::Get().GetActiveWindow();
    QWidget* const widget = active ? GetWidget(*active) : QApplication::activeWindow();
    // A hidden or absent window gives null, and the dialog then has no parent.
    return widget && widget->isVisible() ? widget->window() : nullptr;
}

} // namespace

UI_MessageBox::Response RunMessageDialog(UI_MessageBox& box, ui::UI_Node const* parent)
{
    // A modal dialog of the host's is no node, so no caller can name it; the box must come up in front of it.
    QWidget* const over = parent && !QApplication::activeModalWidget() ? GetWidget(*parent) : nullptr;
    // The parent's window, and the dialog with it, may be destroyed while the dialog runs.
    QPointer<MessageDialog> const dialog = new MessageDialog(box, over ? over->window() : FindActiveWindow());
    // If the dialog is destroyed meanwhile, exec returns Rejected and the pointer is null: the box
    // keeps its contents and the answer is declined.
    bool const accepted = dialog->exec() == QDialog::Accepted;
    if (dialog)
        dialog->WriteBack(box);
    delete dialog;
    return accepted ? UI_MessageBox::Response::kAccepted : UI_MessageBox::Response::kDeclined;
}

void PostErrorDialog(std::string const& text)
{
    // Waits for the event loop in the application's keeping, and then lives as long as the dialog.
    static QPointer<QObject> pending;
    // Three errors posted before the event loop runs show the first alone; the others are dropped.
    // Without a QApplication no dialog can be shown, so the text is dropped as well.
    if (pending || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;

    pending = new QObject(qApp);
    // The lambda copies the text, which the caller may have destroyed by the time it runs.
    QTimer::singleShot(0, pending, [text] {
        UI_MessageBox const box(QGuiApplication::applicationDisplayName().toStdU16String(),
                                QString::fromStdString(text).toStdU16String(), UI_MessageBox::Buttons::kOK,
                                UI_MessageBox::Icon::kCaution, /*parent=*/nullptr);
        auto* const dialog = new MessageDialog(box, FindActiveWindow());
        // Deleting the dialog deletes this object too, which clears the pointer and lets the next
        // error through.
        pending->setParent(dialog);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setModal(true);
        dialog->show();
    });
}

} // namespace kivui::qt
