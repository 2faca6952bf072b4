#include "NotesPanel.h"

#include <kivcore/utility/ScopeExit.h>

#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

namespace workbench {

namespace {

using kivcore::utility::ScopedValue;

constexpr char kCaretKey[] = "Caret";
constexpr char kTopKey[] = "Top";

} // namespace

/// Wrapped text that keeps the line at its top when its width changes, where Qt's view keeps the number of lines above
/// it. So the line that a panel's state names stays at the top, although the panel loads its state before it has the
/// width that it gets in its group and its window.
class NotesView final : public QPlainTextEdit
{
public:
    explicit NotesView(QTextDocument& document) : mTop(&document)
    {
        setDocument(&document);
        setPlaceholderText("Notes are saved as you type, and every workspace shows the same ones.");
        // Told of every scroll: the keys that move the caret scroll the view without `scrollContentsBy`, and move the
        // scroll bar without its `valueChanged`.
        connect(this, &QPlainTextEdit::updateRequest, this, [this](QRect const&, int scrolled) {
            if (scrolled != 0 && !mKeeping)
                NoteTop();
        });
    }

    /// The position in the text of the line at the top.
    int GetTop() const { return mTop.position(); }

    void SetTop(int position)
    {
        mTop.setPosition(position);
        ShowTop();
    }

private:
    void resizeEvent(QResizeEvent* event) override
    {
        {
            ScopedValue const keeping(mKeeping, true);
            QPlainTextEdit::resizeEvent(event);
        }
        ShowTop();
    }

    /// The scroll bar counts lines, and how many lines the text above has depends on the width.
    void ShowTop()
    {
        ScopedValue const keeping(mKeeping, true);
        QTextBlock const block = mTop.block();
        QTextLine const line = LaidOut(block).lineForTextPosition(mTop.positionInBlock());
        verticalScrollBar()->setValue(block.firstLineNumber() + line.lineNumber());
    }

    void NoteTop()
    {
        ScopedValue const keeping(mKeeping, true);
        int const top = verticalScrollBar()->value();
        QTextBlock const block = document()->findBlockByLineNumber(top);
        QTextLayout const& lines = LaidOut(block);
        int const line = std::min(top - block.firstLineNumber(), lines.lineCount() - 1);
        mTop.setPosition(block.position() + lines.lineAt(line).textStart());
    }

    QTextLayout const& LaidOut(QTextBlock const& block) const
    {
        qobject_cast<QPlainTextDocumentLayout*>(document()->documentLayout())->ensureBlockLayout(block);
        return *block.layout();
    }

    /// Moves with the text as it is edited.
    QTextCursor mTop;
    bool mKeeping = false;
};

NotesPanel::NotesPanel(Application& application, ws::WorkspaceFrameBase* frame)
    : WidgetPanel(application, frame, tabtype::kNotes),
      mView(SetContent(new NotesView(application.GetNotes().GetDocument())))
{}

void NotesPanel::DoSaveStateData(PropList* state)
{
    state->SetValue(kCaretKey, mView->textCursor().position());
    state->SetValue(kTopKey, mView->GetTop());
}

void NotesPanel::DoLoadStateData(PropList* state)
{
    int const end = mView->document()->characterCount() - 1;
    auto const position = [&](char const* key) { return std::clamp(state->GetValueOr(key, 0), 0, end); };
    QTextCursor caret(mView->document());
    caret.setPosition(position(kCaretKey));
    mView->setTextCursor(caret);
    mView->SetTop(position(kTopKey));
}

} // namespace workbench
