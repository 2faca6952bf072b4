#pragma once

#include <kivui/ui/Types.h>

namespace kivui::ui {

/// What a node tells its listeners. It lives for the length of the call.
class Message
{
public:
    explicit Message(UI_Node* sender) : mSender(sender) {}
    virtual ~Message() = default;

    UI_Node* GetSender() const { return mSender; }

private:
    UI_Node* mSender;
};

} // namespace kivui::ui
