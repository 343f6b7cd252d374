#pragma once
// The HTML editor's document control: an HTML document the user edits where
// it is shown, formatted by commands. On screen an editing widget does the
// work (ui/editor_window.h) and attaches itself here; without a screen a
// recording stand-in keeps the document and records the commands, so the
// editor window is driven headless as the user drives it.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "forms/component.h"

namespace calvora {

enum class EditorCommand {
    Bold,
    Italic,
    Underline,
    ForeColor,  // value "#rrggbb"
    FontName,   // value the font's name
    FontSize,   // value the HTML size, "1" to "7"
    AlignLeft,
    AlignCenter,
    AlignRight,
    NumberedList,
    BulletList,
    Indent,
    Outdent,
    Cut,
    Copy,
    Paste,
    InsertImage,  // value the picture's file
};

// What the editing widget does for the control.
class EditorSurface {
public:
    virtual ~EditorSurface() = default;
    virtual void execute(EditorCommand c, const std::string& value) = 0;
    // Replaces the document (UTF-8 HTML); its pictures are found from
    // baseFolder (ending with "/").
    virtual void load(const std::string& html, const std::string& baseFolder) = 0;
    // The document with the user's edits, as HTML (UTF-8).
    virtual std::string html() = 0;
    virtual void setEditable(bool editable) = 0;
    // The colour dialog: "#rrggbb", or nothing when cancelled.
    virtual std::optional<std::string> chooseColor() = 0;
    // The print preview, from which the user prints; throws core::Error
    // when it cannot be shown.
    virtual void printPreview() = 0;
};

// Keeps the document, records the commands, answers the colour dialog from
// a queue (an unanswered dialog is a fault of the test: std::logic_error).
class RecordingSurface : public EditorSurface {
public:
    void execute(EditorCommand c, const std::string& value) override { executed.emplace_back(c, value); }
    void load(const std::string& html, const std::string&) override { document = html; }
    std::string html() override { return document; }
    void setEditable(bool e) override { editable = e; }
    std::optional<std::string> chooseColor() override;
    void printPreview() override;

    std::vector<std::pair<EditorCommand, std::string>> executed;
    std::string document;
    bool editable = false;
    std::deque<std::optional<std::string>> colors;
    int previews = 0;
    // Thrown as a core::Error by printPreview when not empty.
    std::string previewFailure;
};

class EditorControl : public forms::Component {
public:
    EditorControl(forms::Form& form, std::string name, forms::Component* parent = nullptr);

    // The widget that does the work while it lives; it gets the document
    // and the design mode the control holds. Given back (detach) with the
    // document as it was last edited.
    void attach(std::weak_ptr<EditorSurface> surface);
    void detach(const std::string& document);
    EditorSurface& surface();
    RecordingSurface& recording() { return recording_; }

    // The document switched to editing ("design mode") or only shown.
    bool designMode() const { return designMode_; }
    void setDesignMode(bool on);
    // A new document; it does not count as a change.
    void load(const std::string& html, const std::string& baseFolder);
    const std::string& baseFolder() const { return baseFolder_; }

    // The widget tells of each change of the document, typing included.
    void documentChanged();
    std::function<void()> OnChange;

    // Expires when the control goes: the widget checks it before it calls
    // back.
    std::weak_ptr<void> lifetime() const { return lifetime_; }

private:
    std::weak_ptr<EditorSurface> attached_;
    RecordingSurface recording_;
    std::string baseFolder_;
    bool designMode_ = false;
    bool loading_ = false;
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace calvora
