#pragma once
// Where the player's messages go: a modal message box in the program, a list
// in tests, standard error in the companion. The call returns once the player
// has seen the message.

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void ShowMessage(const char* text) = 0;
};
