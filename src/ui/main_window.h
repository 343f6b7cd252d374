#pragma once
// The main window on screen: the main menu and the toolbar's pop-up menu
// built from the model's menu items, the rendered toolbar and report page
// in the middle, files dropped on it handed to the model.
#include <memory>
#include <vector>

#include <QMainWindow>

namespace calvora {
class TForm1;
}

namespace ui {

class FormWindow;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(calvora::TForm1& form);
    ~MainWindow() override;
    FormWindow* formWindow() const { return body_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    struct MenuBinding;
    void buildMenus();
    // The cell being typed in every window is left (false: a slip was
    // refused, its editor keeps the keys).
    bool leaveEveryOpenCell();

    calvora::TForm1& form_;
    FormWindow* body_;
    std::vector<std::unique_ptr<MenuBinding>> menus_;
};

}  // namespace ui
