/*
 * Wraps a line edit whose typing forms one interactive change, ended by a commit or a revert.
 * Focus or the first edit begins the change; Return, Enter or loss of focus commits it, and Escape
 * goes back to mCommittedText, the text of the last commit or SetValue.
 */
#include <kivui/controls/widgets/UI_TextEdit.h>

#include <kivui/ui/qt/Connect.h>

#include <QKeyEvent>
#include <QLineEdit>

namespace kivui::controls {

class UI_TextEdit::Widget : public QLineEdit
{
public:
    explicit Widget(UI_TextEdit& edit) : mEdit(&edit) {}

protected:
    /// A key that ends a change is used up by that; only the next one reaches a dialog around the field.
    void keyPressEvent(QKeyEvent* event) override
    {
        bool const commits = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (!mEdit || !mEdit->IsChangingInteractively() || !(commits || event->key() == Qt::Key_Escape))
            return QLineEdit::keyPressEvent(event);

        // Qt does not support exceptions that leave an event handler, so errors have to end here.
        ui::CallReportingErrors([&] { commits ? mEdit->Commit() : mEdit->Revert(); });
    }

private:
    WeakRef<UI_TextEdit> mEdit;
};

UI_TextEdit::UI_TextEdit()
{
    auto* const widget = new Widget(*this);
    AdoptWidget(widget);
    qt::Connect(widget, &QLineEdit::textEdited, this, [this] {
        // After Return the field keeps the focus but no change is open, so further typing has to
        // begin one.
        if (!IsChangingInteractively())
            BeginInteractiveChange();
        ContinueInteractiveChange();
    });
}

void UI_TextEdit::SetValue(std::u16string const& text)
{
    mCommittedText = text;
    // QLineEdit emits textEdited for the user's edits but not for setText, so this begins no
    // change.
    GetLineEdit().setText(QString::fromStdU16String(text));
}

std::u16string UI_TextEdit::GetValue() const
{
    return GetLineEdit().text().toStdU16String();
}

void UI_TextEdit::SelectAll()
{
    GetLineEdit().selectAll();
}

void UI_TextEdit::UI_FocusChanged(ui::FocusChangeReason reason)
{
    WithWidget::UI_FocusChanged(reason);
    if (!UI_HasKeyboardFocus())
        Commit();
    else if (!IsChangingInteractively())
        BeginInteractiveChange();
}

void UI_TextEdit::Commit()
{
    if (!IsChangingInteractively())
        return;

    auto const held = ui::HoldNode(this);
    // Stores the new text and compares the old with it: focus that comes and goes over an
    // unchanged "ab" ends the change but reports nothing.
    bool const changed = std::exchange(mCommittedText, GetValue()) != GetValue();
    FinishInteractiveChange();
    if (changed)
        FinishedUserChange();
}

void UI_TextEdit::Revert()
{
    auto const held = ui::HoldNode(this);
    SetValue(mCommittedText);
    CancelInteractiveChange();
}

UI_TextEdit::Widget& UI_TextEdit::GetLineEdit() const
{
    return static_cast<Widget&>(*GetWidget());
}

} // namespace kivui::controls
