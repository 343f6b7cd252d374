#include <gtest/gtest.h>

#include <functional>

#include "forms/controls.h"
#include "forms/form.h"

using namespace forms;

namespace {

class TestForm : public Form {
public:
    TestForm() : Form("TestForm", "Teste") {}
    Panel panel{*this, "panel"};
    RadioButton ra{*this, "ra", &panel, "A", true};
    RadioButton rb{*this, "rb", &panel, "B"};
    RadioButton rc{*this, "rc", nullptr, "C", true};  // another parent: not a sibling
    CheckBox check{*this, "check", nullptr, "X"};
    Edit date{*this, "date", nullptr, "__/__/____"};
    Edit other{*this, "other"};
    Edit money{*this, "money"};
    Button next{*this, "next", nullptr, "&Próximo"};
    SpeedButton tool{*this, "tool"};
    PageControl pages{*this, "pages"};
    TabSheet page0{*this, "page0", pages};
    TabSheet page1{*this, "page1", pages};
    ComboBox combo{*this, "combo"};
    CheckListBox list{*this, "list"};
};

}  // namespace

TEST(Toolkit, ComponentOrderAndLookup)
{
    TestForm f;
    std::vector<std::string> names;
    for (Component* c : f.components()) names.push_back(c->name());
    EXPECT_EQ(names.front(), "panel");
    EXPECT_EQ(names[1], "ra");
    EXPECT_EQ(names.back(), "list");
    EXPECT_EQ(f.findComponent("date"), &f.date);
    EXPECT_EQ(f.findComponent("nada"), nullptr);
    EXPECT_EQ(f.panel.children().size(), 2u);
    EXPECT_EQ(f.pages.pageCount(), 2);
    EXPECT_EQ(f.page1.pageIndex(), 1);

    // A second component of a taken name would shadow the first in the
    // calculation file: the window refuses it at once.
    struct Clash : Form {
        Clash() : Form("Clash", "") {}
        Edit a{*this, "Edit1"};
        Edit b{*this, "Edit1"};
    };
    EXPECT_THROW(Clash{}, std::logic_error);
}

TEST(Toolkit, ClicksFireOnStateChangesOnly)
{
    TestForm f;
    int checkClicks = 0, raClicks = 0, rbClicks = 0;
    f.check.OnClick = [&] { ++checkClicks; };
    f.ra.OnClick = [&] { ++raClicks; };
    f.rb.OnClick = [&] { ++rbClicks; };
    f.check.setChecked(true);
    f.check.setChecked(true);
    f.check.setChecked(false);
    EXPECT_EQ(checkClicks, 2);  // both directions, only on a change

    f.rb.setChecked(true);  // checking one unchecks its siblings, silently
    EXPECT_TRUE(f.rb.checked());
    EXPECT_FALSE(f.ra.checked());
    EXPECT_TRUE(f.rc.checked());  // another parent
    EXPECT_EQ(rbClicks, 1);
    EXPECT_EQ(raClicks, 0);
    f.rb.setChecked(false);  // unchecking by code fires nothing
    EXPECT_EQ(rbClicks, 1);
    f.ra.click();
    EXPECT_EQ(raClicks, 1);
    EXPECT_FALSE(f.rb.checked());
}

TEST(Toolkit, EditChangesAndFocusExit)
{
    TestForm f;
    int changes = 0, exits = 0;
    f.date.OnChange = [&] { ++changes; };
    f.date.OnExit = [&] {
        ++exits;
        if (f.date.text() == "15032020") f.date.setText("15/03/2020");
    };
    f.date.setText("__/__/____");  // same text: nothing
    EXPECT_EQ(changes, 0);
    f.date.setText("");
    f.date.type("15032020");
    EXPECT_EQ(changes, 9);
    // The wizard button takes the focus first, so the date is repaired before
    // its handler reads it.
    std::string seen;
    f.next.OnClick = [&] { seen = f.date.text(); };
    f.next.click();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(seen, "15/03/2020");
    // A speed button leaves the focus where it is.
    f.date.setFocus();
    f.tool.click();
    EXPECT_TRUE(f.date.focused());
    // Disabled or hidden buttons do nothing.
    int clicks = 0;
    f.next.OnClick = [&] { ++clicks; };
    f.next.setEnabled(false);
    f.next.click();
    f.next.setEnabled(true);
    f.next.setVisible(false);
    f.next.click();
    EXPECT_EQ(clicks, 0);
}

TEST(Toolkit, MoneyEditAndTyping)
{
    TestForm f;
    f.money.setMoney(true);
    EXPECT_EQ(f.money.text(), "0,00");
    int changes = 0;
    f.money.OnChange = [&] { ++changes; };
    f.money.type("5x7");
    EXPECT_EQ(f.money.text(), "0,57");
    EXPECT_EQ(changes, 2);
    f.money.keyDown(VK_DELETE);
    EXPECT_EQ(f.money.text(), "0,05");
    f.other.maxLength = 3;
    f.other.type("abcd");
    EXPECT_EQ(f.other.text(), "abc");
    f.other.keyPress(VK_BACK);
    EXPECT_EQ(f.other.text(), "ab");
    f.other.OnKeyPress = [](char32_t& k) {
        if (k == U'z') k = 0;
    };
    f.other.type("zç");
    EXPECT_EQ(f.other.text(), "abç");
}

// The selection the GUI hands over: the next key replaces the whole text,
// in a money edit and in a plain one, each change reported; Backspace and
// Delete empty it.
TEST(Toolkit, KeysOverTheSelectionReplaceTheText)
{
    struct Caso {
        bool dinheiro;
        const char* texto;
        std::function<void(Edit&)> teclas;
        const char* fica;
        int mudancas;
    };
    const Caso casos[] = {
        {true, "8,00", [](Edit& e) { e.type("8"); }, "0,08", 1},
        {true, "40,00", [](Edit& e) { e.type("2000"); }, "20,00", 4},
        {true, "40,00", [](Edit& e) { e.keyPress(VK_BACK); }, "0,00", 1},
        {true, "40,00", [](Edit& e) { e.keyDown(VK_DELETE); }, "0,00", 1},
        // A key refused leaves the selection for the digit that follows.
        {true, "40,00", [](Edit& e) { e.type("-5"); }, "0,05", 1},
        {false, "abc", [](Edit& e) { e.type("xy"); }, "xy", 2},
        {false, "abc", [](Edit& e) { e.keyPress(VK_BACK); }, "", 1},
        {false, "abc", [](Edit& e) { e.keyDown(VK_DELETE); }, "", 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.texto) + " -> " + c.fica);
        TestForm f;
        Edit& e = c.dinheiro ? f.money : f.other;
        e.setMoney(c.dinheiro);
        e.setText(c.texto);
        int mudancas = 0;
        e.OnChange = [&] { ++mudancas; };
        e.selectAll();
        c.teclas(e);
        EXPECT_EQ(e.text(), c.fica);
        EXPECT_EQ(mudancas, c.mudancas);
        EXPECT_FALSE(e.allSelected());
    }
    // A text set or a key that moves the caret ends the selection.
    TestForm f;
    f.money.setMoney(true);
    f.money.setText("8,00");
    f.money.selectAll();
    f.money.setText("1,00");
    EXPECT_FALSE(f.money.allSelected());
    f.money.type("5");
    EXPECT_EQ(f.money.text(), "10,05");
    f.money.selectAll();
    f.money.keyDown(VK_LEFT);
    f.money.type("5");
    EXPECT_EQ(f.money.text(), "100,55");
}

TEST(Toolkit, ListsPagesAndCombos)
{
    TestForm f;
    f.combo.setItems({"Último Salário", "Média"});
    f.combo.setText("Média");
    EXPECT_EQ(f.combo.itemIndex(), 1);
    int selects = 0;
    f.combo.OnChange = [&] { ++selects; };
    f.combo.userSelect(0);
    EXPECT_EQ(f.combo.text(), "Último Salário");
    EXPECT_EQ(selects, 1);

    f.list.setItems({"a", "b", "c"});
    int toggles = 0;
    f.list.OnClickCheck = [&] { ++toggles; };
    f.list.setChecked(2, true);  // by code: no event
    f.list.userToggle(0);
    EXPECT_TRUE(f.list.checked(0));
    EXPECT_TRUE(f.list.checked(2));
    EXPECT_EQ(toggles, 1);
    f.list.deleteItem(0);
    EXPECT_TRUE(f.list.checked(1));
    EXPECT_FALSE(f.list.checked(7));

    int pageChanges = 0;
    f.pages.OnChange = [&] { ++pageChanges; };
    f.pages.setActivePageIndex(1);  // by code: no event
    EXPECT_EQ(f.pages.activePage(), &f.page1);
    f.pages.userSelect(0);
    EXPECT_EQ(pageChanges, 1);
    f.pages.setActivePageIndex(5);
    EXPECT_EQ(f.pages.activePageIndex(), 0);
}

// A window whose show step opens another window that takes the keys is
// shown behind it (the main window opening a calculation at start); one
// that only shows a progress window meanwhile, or opens nothing, is not.
TEST(Toolkit, AWindowWhoseShowStepOpensAnotherIsShownBehindIt)
{
    struct Abre : Form {
        explicit Abre(Form* outra) : Form("Abre"), outra_(outra) {}
        void FormShow() override
        {
            if (outra_) outra_->show();
        }
        Form* outra_;
    };
    Form caso("Caso");
    Form progresso("Progresso");
    progresso.takesKeys = false;
    Abre principal(&caso);
    principal.show();
    EXPECT_TRUE(principal.shownBehind());
    EXPECT_FALSE(caso.shownBehind());
    Abre comProgresso(&progresso);
    comProgresso.show();
    EXPECT_FALSE(comProgresso.shownBehind());
    Abre sozinha(nullptr);
    sozinha.show();
    EXPECT_FALSE(sozinha.shownBehind());
    // Shown again later, it is in front.
    principal.show();
    EXPECT_FALSE(principal.shownBehind());
}

TEST(Toolkit, ShowAndCloseSteps)
{
    struct Steps : Form {
        Steps() : Form("Steps") {}
        std::vector<std::string> log;
        bool refuse = false;
        void FormShow() override { log.push_back("show"); }
        void FormActivate() override { log.push_back("activate"); }
        void FormCloseQuery(bool& can) override
        {
            log.push_back("query");
            can = !refuse;
        }
        void FormClose(CloseAction&) override { log.push_back("close"); }
    } f;
    f.show();
    f.show();  // already shown: the show step does not run again
    EXPECT_EQ(f.log, (std::vector<std::string>{"show", "activate"}));
    f.refuse = true;
    f.close();
    EXPECT_TRUE(f.visible());
    f.refuse = false;
    f.close();
    EXPECT_FALSE(f.visible());

    // A modal window closed without a result answers Cancel.
    struct Closing : Host {
        int runModal(Form& form) override
        {
            form.close();
            return form.modalResult;
        }
    } host;
    Steps modal;
    modal.setHost(&host);
    EXPECT_EQ(modal.showModal(), 2);
}

// What the files cannot hold never enters: typed, picked or pasted.
TEST(Toolkit, CharactersWithoutAWindows1252FormAreRefused)
{
    TestForm f;
    f.other.type("R$ 1€ ☃ção");
    EXPECT_EQ(f.other.text(), "R$ 1€ ção");
    f.combo.userSetText("Gorjeta 😀");
    EXPECT_EQ(f.combo.text(), "Gorjeta ");
    StringGrid grid(f, "grid");
    grid.userEdit(1, 1, "nota \xe2\x9c\x93 ok");
    EXPECT_EQ(grid.cell(1, 1), "nota  ok");
}
