#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kivui::ui {
class UI_Node;
}

namespace kivui::dialogs {

/// A modal box with a text, perhaps an edit field or a list of choices after it, and buttons.
class UI_MessageBox
{
public:
    enum class Buttons
    {
        kOK,
        kOKCancel,
        kYesNo
    };

    enum class Icon
    {
        kNone,
        kNote,
        kCaution
    };

    enum class Response
    {
        /// OK or Yes.
        kAccepted,
        /// Cancel, No, Escape or the window's close button.
        kDeclined
    };

    /// The box is centred over the window of `parent`, or over the active window when that is null.
    UI_MessageBox(std::u16string title, std::u16string text, Buttons buttons, Icon icon, ui::UI_Node const* parent);

    std::u16string const& GetTitle() const { return mTitle; }
    std::u16string const& GetText() const { return mText; }
    Buttons GetButtons() const { return mButtons; }
    Icon GetIcon() const { return mIcon; }

    /// The answer of the button that Return presses, OK or Yes unless set. A question whose Yes throws something away
    /// makes No the default, so that a Return by reflex keeps it.
    void SetDefaultResponse(Response response) { mDefaultResponse = response; }
    Response GetDefaultResponse() const { return mDefaultResponse; }

    /// Gives the box an edit field with this text. After `RunModal`, the text is what the user left there.
    void SetInput(std::u16string text) { mInput = std::move(text); }
    std::optional<std::u16string> const& GetInput() const { return mInput; }

    /// Gives the box a popup list, with the first choice selected.
    void SetChoices(std::vector<std::u16string> choices);
    std::vector<std::u16string> const& GetChoices() const { return mChoices; }
    /// Raises `std::out_of_range` for an index that no choice has.
    void SetChoiceIndex(std::size_t index);
    std::size_t GetChoiceIndex() const { return mChoiceIndex; }

    Response RunModal();

private:
    std::u16string mTitle;
    std::u16string mText;
    Buttons mButtons;
    Icon mIcon;
    Response mDefaultResponse = Response::kAccepted;
    ui::UI_Node const* mParent;
    std::optional<std::u16string> mInput;
    std::vector<std::u16string> mChoices;
    std::size_t mChoiceIndex = 0;
};

/// While one exists, no message box opens: its function fills the box in and answers. For automation and tests.
class [[nodiscard]] ScopedMessageBoxResponder
{
public:
    using Function = std::function<UI_MessageBox::Response(UI_MessageBox&)>;

    explicit ScopedMessageBoxResponder(Function function);
    ~ScopedMessageBoxResponder();

    ScopedMessageBoxResponder(ScopedMessageBoxResponder const&) = delete;
    ScopedMessageBoxResponder& operator=(ScopedMessageBoxResponder const&) = delete;

private:
    Function mPrevious;
};

/// Asks for a line of text. False, with the text untouched, when the user cancels.
bool SimpleInputBox(std::u16string const& title, std::u16string const& label, std::u16string& text,
                    ui::UI_Node const* parent);

/// Asks a question that is answered with Yes or No; Return gives the default answer.
bool SimpleConfirmationBox(std::u16string const& title, std::u16string const& question, ui::UI_Node const* parent,
                           UI_MessageBox::Response defaultResponse = UI_MessageBox::Response::kAccepted);

namespace messagebox {

void ShowNote(std::u16string const& title, std::u16string const& text, ui::UI_Node const* parent);
void ShowCaution(std::u16string const& title, std::u16string const& text, ui::UI_Node const* parent);

} // namespace messagebox
} // namespace kivui::dialogs
