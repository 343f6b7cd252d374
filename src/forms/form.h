#pragma once
// A window: a named object with its components in component order, its
// own show, close and focus behaviour, and a host that the GUI implements.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "forms/component.h"

namespace core {
class Grid;
}  // namespace core

namespace forms {

enum class WindowState { Normal, Minimized, Maximized };
enum class CloseAction { None, Hide, Free, Minimize };

class Form;

// What the window system does for the models: the GUI shows forms and runs
// the message loop; headless, nothing happens.
class Host {
public:
    virtual ~Host() = default;
    virtual void formShown(Form&) {}
    virtual void formHidden(Form&) {}
    virtual void formDestroyed(Form&) {}
    // Lets the GUI repaint during long synchronous work.
    virtual void processMessages() {}
    // The same for a step of long work that shows its progress item by
    // item: the GUI repaints at most every 50 ms, never once per item; no
    // key or click is taken half-way through the work.
    virtual void progressMessages() {}
    // A window that shows how long work goes (one that takes no keys) is
    // drawn as it stands before the work goes on: formShown draws it as it
    // comes up, once the window system has put it on screen; drawNow draws
    // it again, at most every 50 ms unless `now`. Nothing but drawing
    // happens meanwhile: no key or click reaches any window until the
    // command is over.
    virtual void drawNow(Form& form, bool now) { (void)form, (void)now; }
    // A modal window: returns its modal result once it closes.
    virtual int runModal(Form& form);
};

Host& defaultHost();

// How many windows that take the keys were shown, and how many messages
// that only tell the user something (one button to close them; the
// platform's dialogs note each): what a command does with the keys once its
// work is done (a grid's button giving the grid the keys) reads them, so as
// not to take the keys from a window the command opened, nor from where
// they were when the command only said why it did nothing.
long windowsShown();
long messagesShown();
void noteMessage();

class FormObserver {
public:
    virtual ~FormObserver() = default;
    virtual void formChanged() = 0;
};

class Form {
public:
    explicit Form(std::string name, std::string caption = {});
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // The window object's name ("FormEV"): the section of the calculation file.
    const std::string& name() const { return name_; }
    const std::string& caption() const { return caption_; }
    void setCaption(std::string c);

    // Components in component order (the order they were declared).
    const std::vector<Component*>& components() const { return components_; }
    Component* findComponent(const std::string& name) const;
    int componentCount() const { return static_cast<int>(components_.size()); }

    bool visible() const { return visible_; }
    void show();
    // The window's show step opened another window that takes the keys (the
    // main window opening the calculation named on the command line): that
    // one, while it is shown, stands in front and has the keys.
    bool shownBehind() const { return shownBehind_; }
    void hide();
    // Asks FormCloseQuery, then FormClose decides what happens.
    void close();
    // The window's close box; some windows take it for one of their buttons.
    virtual void closeBox() { close(); }
    // Shows the window and waits until it closes; closing it without a
    // result answers Cancel (2).
    int showModal();
    int modalResult = 0;
    WindowState windowState() const { return windowState_; }
    void setWindowState(WindowState s);
    bool stayOnTop = false;
    bool sizeable = true;
    // A window that only shows how a long step goes (the progress window):
    // it is shown without taking the keys, which stay with the window the
    // user works in.
    bool takesKeys = true;
    // A step of the chain a calculation is entered through (the case
    // window, a claimed item's window, the finalisation): it is left by its
    // own buttons, so Escape never puts it away as it puts away any other
    // window (a list, a table, a settings window, the editor).
    bool chainStep = false;
    Bounds bounds;

    Component* activeControl() const { return active_; }
    void setActiveControl(Component* c);
    // The program asked for the focus (Component::setFocus): a view tells by
    // the count that a command gave a control the keys (a refused field, a
    // chooser opened) and by the control which one, whatever the keys did
    // on screen meanwhile.
    long focusRequests() const { return focusRequests_; }
    Component* focusRequested() const { return focusRequested_; }
    void noteFocusRequest(Component* c)
    {
        ++focusRequests_;
        focusRequested_ = c;
    }

    // The user typed, chose or ticked something in the window (a cell, the
    // edit that has the focus, a box, a radio, a combo box or list item);
    // OnUserInput is told, so that what a calculation's windows were given
    // by hand is known beyond the window's life.
    void noteUserInput()
    {
        if (OnUserInput) OnUserInput();
    }
    std::function<void()> OnUserInput;
    // The user typed cell (col, row) of the window's grid `grade`.
    void noteCellTyped(const core::Grid& grade, const std::string& nome, int col, int row)
    {
        if (OnCellTyped) OnCellTyped(grade, nome, col, row);
    }
    std::function<void(const core::Grid&, const std::string& nome, int col, int row)> OnCellTyped;

    void setHost(Host* host) { host_ = host; }
    Host& host() const { return host_ ? *host_ : defaultHost(); }
    void setObserver(FormObserver* o) { observer_ = o; }

    // Creation, show, close: the window's own steps.
    virtual void FormCreate() {}
    virtual void FormShow() {}
    virtual void FormActivate() {}
    virtual void FormCloseQuery(bool& canClose) { (void)canClose; }
    virtual void FormClose(CloseAction& action) { (void)action; }
    virtual void FormDestroy() {}

    // Reads the window's section of a calculation file, one component after
    // the other in component order; step(i) is told before component i, and
    // with staging the grids are read into their working copies there. A
    // window whose section has rules of its own overrides it.
    virtual void readSection(const core::IniFile& ini, const std::function<void(int)>& step,
                             core::GridStaging* staging);

private:
    friend class Component;
    void registerComponent(Component* c);
    void unregisterComponent(Component* c);
    void changed();

    std::string name_;
    std::string caption_;
    std::vector<Component*> components_;
    std::map<std::string, Component*> byName_;
    bool visible_ = false;
    bool shownBehind_ = false;
    bool modal_ = false;
    WindowState windowState_ = WindowState::Normal;
    Component* active_ = nullptr;
    long focusRequests_ = 0;
    Component* focusRequested_ = nullptr;
    Host* host_ = nullptr;
    FormObserver* observer_ = nullptr;
};

}  // namespace forms
