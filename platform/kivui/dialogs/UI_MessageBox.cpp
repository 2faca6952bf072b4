/*
 * Holds the contents of a message box and routes a run either to a Qt dialog or to a responder
 * that answers in its place. The helpers at the end fill a box, call RunModal and translate its
 * response, so they follow a responder too. What the user typed or chose comes back in the box
 * itself.
 */
#include <kivui/dialogs/UI_MessageBox.h>

#include <kivui/dialogs/qt/MessageDialog.h>

#include <stdexcept>
#include <utility>

namespace kivui::dialogs {

using Buttons = UI_MessageBox::Buttons;
using Icon = UI_MessageBox::Icon;
using Response = UI_MessageBox::Response;

namespace {

ScopedMessageBoxResponder::Function gResponder;

} // namespace

UI_MessageBox::UI_MessageBox(std::u16string title, std::u16string text, Buttons buttons, Icon icon,
                             ui::UI_Node const* parent)
    : mTitle(std::move(title)), mText(std::move(text)), mButtons(buttons), mIcon(icon), mParent(parent)
{}

void UI_MessageBox::SetChoices(std::vector<std::u16string> choices)
{
    mChoices = std::move(choices);
    // The old index may lie beyond the new list.
    mChoiceIndex = 0;
}

void UI_MessageBox::SetChoiceIndex(std::size_t index)
{
    // Without choices, even index 0 raises.
    if (index >= mChoices.size())
        throw std::out_of_range("The message box has no such choice.");
    mChoiceIndex = index;
}

Response UI_MessageBox::RunModal()
{
    return gResponder ? gResponder(*this) : qt::RunMessageDialog(*this, mParent);
}

// Scopes nest like a stack: an inner one hides the outer, and its end brings the outer back, so
// they must end in reverse order.
ScopedMessageBoxResponder::ScopedMessageBoxResponder(Function function)
    : mPrevious(std::exchange(gResponder, std::move(function)))
{}

ScopedMessageBoxResponder::~ScopedMessageBoxResponder()
{
    gResponder = std::move(mPrevious);
}

bool SimpleInputBox(std::u16string const& title, std::u16string const& label, std::u16string& text,
                    ui::UI_Node const* parent)
{
    UI_MessageBox box(title, label, Buttons::kOKCancel, Icon::kNone, parent);
    // An empty text gives the box a field too, since what counts is that the optional has a value.
    box.SetInput(text);
    if (box.RunModal() != Response::kAccepted)
        return false;

    // SetInput above filled the optional and nothing empties it, so it can be dereferenced.
    text = *box.GetInput();
    return true;
}

bool SimpleConfirmationBox(std::u16string const& title, std::u16string const& question, ui::UI_Node const* parent,
                           Response defaultResponse)
{
    UI_MessageBox box(title, question, Buttons::kYesNo, Icon::kCaution, parent);
    box.SetDefaultResponse(defaultResponse);
    return box.RunModal() == Response::kAccepted;
}

void messagebox::ShowNote(std::u16string const& title, std::u16string const& text, ui::UI_Node const* parent)
{
    UI_MessageBox(title, text, Buttons::kOK, Icon::kNote, parent).RunModal();
}

void messagebox::ShowCaution(std::u16string const& title, std::u16string const& text, ui::UI_Node const* parent)
{
    UI_MessageBox(title, text, Buttons::kOK, Icon::kCaution, parent).RunModal();
}

} // namespace kivui::dialogs
