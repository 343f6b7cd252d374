#pragma once
// The clipboard's text.
#include <string>

namespace plat {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string text() = 0;
    virtual void setText(const std::string& text) = 0;
};

// Keeps the text in memory: the clipboard of tests.
class HeadlessClipboard : public Clipboard {
public:
    std::string text() override { return content; }
    void setText(const std::string& text) override { content = text; }
    std::string content;
};

Clipboard& clipboard();
void setClipboard(Clipboard* c);

}  // namespace plat
