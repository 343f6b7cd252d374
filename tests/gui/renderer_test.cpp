// The Qt renderer against a small window model, on the offscreen platform:
// what the model sets shows in the widgets, what the user does on the
// widgets reaches the model and its handlers, and the window lets go of the
// model when it goes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "settled.h"
#include "core/errors.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "ui/edit_mask.h"
#include "ui/form_window.h"
#include "ui/grid_model.h"
#include "ui/guard.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_host.h"

namespace {

using namespace forms;

class TestForm : public Form {
public:
    TestForm() : Form("FTeste", "Janela de teste")
    {
        valor.setMoney(true);
        divisor.setKind(core::field(core::ValueKind::Divisor, "Divisor"));
        horas.editing = true;
        horas.setColumnKind(1, core::field(core::ValueKind::Hours, "Horas"));
        tipo.setItems({"Mensal", "Semanal", "Diário"});
        itens.setItems({"Férias", "13º Salário", "FGTS"});
        tabela.editing = true;
        tabela.setCell(0, 0, "Mês");
        // Records each committed cell edit with the column first, then the row, so the grid test
        // can compare the whole sequence of edits at once.
        tabela.OnSetEditText = [this](int c, int r, const std::string& v) { edits.push_back({c, r, v}); };
        // Only column 2 gets a mask; other columns leave `mask` as it came, and the grid test sees
        // a date mask only there.
        tabela.OnGetEditMask = [](int c, int, std::string& mask) {
            if (c == 2) mask = "!99/99/9999;1";
        };
        // With both tabs hidden, the tab widget starts with its tab bar hidden, as the first test
        // checks, and the pages behave as a plain stack.
        pag0.setTabVisible(false);
        pag1.setTabVisible(false);

        // Each handler only counts or logs, so a test can tell both that a handler ran and how
        // often, or in what order against the others.
        nome.OnChange = [this] { ++nomeChanges; };
        nome.OnExit = [this] { log.push_back("nome exit"); };
        data.OnExit = [this] { log.push_back("data exit"); };
        ok.OnClick = [this] { log.push_back("ok click"); };
        marca.OnClick = [this] { ++marcaClicks; };
        tipo.OnChange = [this] { ++tipoChanges; };
        itens.OnClickCheck = [this] { ++itemChecks; };
        paginas.OnChange = [this] { ++pageChanges; };
    }

    // `mayClose` decides whether a close request goes through, letting the host test see a refused
    // close.
    void FormCloseQuery(bool& canClose) override { canClose = mayClose; }

    // The string given to each control is the name a test passes to `widgetFor` to find the widget
    // that renders it.
    Edit nome{*this, "nome"};
    Edit valor{*this, "valor"};
    Edit divisor{*this, "divisor"};
    MaskEdit data{*this, "data", nullptr, "!99/99/9999;1;_"};
    CheckBox marca{*this, "marca", nullptr, "Marca"};
    Panel grupo{*this, "grupo"};
    // Both radio buttons sit in `grupo`; the tests expect checking `rnao` to uncheck `rsim`.
    RadioButton rsim{*this, "rsim", &grupo, "Sim", true};
    RadioButton rnao{*this, "rnao", &grupo, "Não"};
    ComboBox tipo{*this, "tipo"};
    CheckListBox itens{*this, "itens"};
    StringGrid tabela{*this, "tabela", nullptr, 3, 3, 1, 1};
    StringGrid horas{*this, "horas", nullptr, 2, 2, 1, 1};
    Memo notas{*this, "notas"};
    PageControl paginas{*this, "paginas"};
    // The order of the sheets gives their page index: `pag0` is index 0 and `pag1` is index 1 in
    // the tab widget.
    TabSheet pag0{*this, "pag0", paginas, "Um"};
    TabSheet pag1{*this, "pag1", paginas, "Dois"};
    ProgressBar progresso{*this, "progresso"};
    Button ok{*this, "ok", nullptr, "&Próximo"};

    // The defaulted `==` lets `EXPECT_EQ` compare a whole vector of recorded edits against an
    // expected list.
    struct CellEdit {
        int col, row;
        std::string value;
        bool operator==(const CellEdit&) const = default;
    };
    std::vector<CellEdit> edits;
    std::vector<std::string> log;
    // gtest builds a new fixture for each test, so every counter starts at zero.
    int nomeChanges = 0, marcaClicks = 0, tipoChanges = 0, itemChecks = 0, pageChanges = 0;
    bool mayClose = true;
};

class Renderer : public ::testing::Test {
protected:
    // The host is set before `show`, so the show goes through the host and the host has a window
    // for the form when `window` is asked right after.
    void SetUp() override
    {
        form.setHost(&host);
        form.show();
        win = host.window(form);
        ASSERT_NE(win, nullptr);
        // The window shown takes the keys where the program places them once
        // the window system activates it: a test types after that, as a hand.
        ASSERT_TRUE(assenta());
    }

    // Uses `EXPECT` rather than `ASSERT` because gtest's `ASSERT` macros only work in functions
    // returning void. A missing or differently typed widget fails the test with its name and
    // yields nullptr.
    template <class W>
    W* widget(const char* name)
    {
        auto* w = qobject_cast<W*>(win->widgetFor(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Opens the cell editor as a double click or F2 would.
    QLineEdit* gridEditor(QTableView* view, int row, int col)
    {
        // Editors closed by an earlier commit are only scheduled for deletion; deleting them now
        // keeps `findChild` below from returning a stale editor.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // editors closed before
        const QModelIndex i = view->model()->index(row, col);
        // Setting the current index first moves the model's selected cell, which the grid test
        // checks before typing anything.
        view->setCurrentIndex(i);
        view->edit(i);
        // Returns nullptr when `edit` opened no editor, for example on a cell that is not
        // editable, so callers assert on the result.
        return view->viewport()->findChild<QLineEdit*>();
    }

    // Return in a cell editor commits it (the view does so on its next turn).
    static void commit(QLineEdit* editor)
    {
        QTest::keyClick(editor, Qt::Key_Return);
        assenta();
    }

    // A click where a check box or radio button takes it (its indicator).
    static void clickIndicator(QAbstractButton* b)
    {
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }

    // `setFocus` only sends focus events to an active window, so tests that depend on exit
    // handlers call this first.
    void activate()
    {
        QApplication::setActiveWindow(win);
        ASSERT_TRUE(QTest::qWaitForWindowActive(win));
    }

    // Declared before the host: the host lets go of the window first.
    TestForm form;
    ui::QtHost host;
    ui::FormWindow* win = nullptr;
};

// First checks the state the form's constructor set, then changes every control through the model
// and expects each widget to show it right away, with no event loop turn in between.
TEST_F(Renderer, ModelStateShowsInTheWidgets)
{
    EXPECT_EQ(win->windowTitle(), QStringLiteral("Janela de teste"));
    auto* data = widget<QLineEdit>("data");
    // Example of the mask translation: the model's `!99/99/9999;1;_` becomes Qt's `00/00/0000;_`,
    // the same pair as in the EditMask table.
    EXPECT_EQ(data->inputMask(), QStringLiteral("00/00/0000;_"));
    EXPECT_EQ(data->displayText(), QStringLiteral("__/__/____"));  // empty mask edit shows its blanks
    auto* tabs = widget<QTabWidget>("paginas");
    EXPECT_TRUE(tabs->tabBar()->isHidden());  // every tab hidden: a stack of pages

    form.setCaption("Outro título");
    form.nome.setText("Fulano de Tal");
    form.valor.setText("1234,5");
    form.data.setText("12/03/2020");
    form.marca.setChecked(true);
    form.rnao.setChecked(true);
    form.tipo.setItems({"A", "B"});
    form.tipo.setItemIndex(1);
    form.itens.setChecked(2, true);
    form.tabela.setCell(1, 1, "célula");
    form.notas.setLines({"um", "dois"});
    form.paginas.setActivePageIndex(1);
    form.progresso.setPosition(40);
    form.ok.setCaption("&Concluir");
    form.ok.setEnabled(false);
    form.marca.setVisible(false);

    EXPECT_EQ(win->windowTitle(), QStringLiteral("Outro título"));
    EXPECT_EQ(widget<QLineEdit>("nome")->text(), QStringLiteral("Fulano de Tal"));
    // Compares with the model's own text rather than the literal typed in, so the check holds
    // however a money edit formats the amount it stores.
    EXPECT_EQ(widget<QLineEdit>("valor")->text(), QString::fromStdString(form.valor.text()));
    EXPECT_EQ(data->displayText(), QStringLiteral("12/03/2020"));
    EXPECT_TRUE(widget<QCheckBox>("marca")->isChecked());
    EXPECT_TRUE(widget<QCheckBox>("marca")->isHidden());
    EXPECT_TRUE(widget<QRadioButton>("rnao")->isChecked());
    EXPECT_FALSE(widget<QRadioButton>("rsim")->isChecked());
    form.rnao.setChecked(false);  // the model may leave a group with none checked
    EXPECT_FALSE(widget<QRadioButton>("rnao")->isChecked());
    auto* tipo = widget<QComboBox>("tipo");
    ASSERT_EQ(tipo->count(), 2);
    EXPECT_EQ(tipo->currentIndex(), 1);
    EXPECT_EQ(tipo->currentText(), QStringLiteral("B"));
    auto* itens = widget<QListWidget>("itens");
    ASSERT_EQ(itens->count(), 3);
    EXPECT_EQ(itens->item(1)->text(), QStringLiteral("13º Salário"));
    EXPECT_EQ(itens->item(2)->checkState(), Qt::Checked);
    EXPECT_EQ(itens->item(0)->checkState(), Qt::Unchecked);
    auto* grid = widget<QTableView>("tabela");
    EXPECT_EQ(grid->model()->index(1, 1).data().toString(), QStringLiteral("célula"));
    EXPECT_EQ(grid->model()->index(0, 0).data().toString(), QStringLiteral("Mês"));
    // The header is hidden: the grid's fixed row 0 carries the titles instead.
    EXPECT_TRUE(grid->horizontalHeader()->isHidden());
    EXPECT_EQ(widget<QPlainTextEdit>("notas")->toPlainText(), QStringLiteral("um\ndois"));
    // `widgetFor` also takes a component, here a tab sheet, and returns the page widget the tab
    // widget holds.
    EXPECT_EQ(tabs->currentWidget(), win->widgetFor(form.pag1));
    EXPECT_EQ(widget<QProgressBar>("progresso")->value(), 40);
    auto* ok = widget<QPushButton>("ok");
    EXPECT_EQ(ok->text(), QStringLiteral("&Concluir"));
    EXPECT_FALSE(ok->isEnabled());

    // A tab made visible again shows the tab bar.
    form.pag0.setTabVisible(true);
    EXPECT_FALSE(tabs->tabBar()->isHidden());
    EXPECT_TRUE(tabs->isTabVisible(0));
    EXPECT_FALSE(tabs->isTabVisible(1));
    EXPECT_EQ(tabs->currentWidget(), win->widgetFor(form.pag1));  // still the model's page
}

TEST_F(Renderer, UserInputReachesTheModelAndItsHandlers)
{
    QTest::keyClicks(widget<QLineEdit>("nome"), "Ana");
    EXPECT_EQ(form.nome.text(), "Ana");
    // `keyClicks` sends one key per character and each key fires `OnChange`, so "Ana" gives 3.
    EXPECT_EQ(form.nomeChanges, 3);

    // Typing into a mask edit gives the text with blanks as spaces.
    auto* data = widget<QLineEdit>("data");
    // With the cursor at 0, Qt skips the mask's literal slashes, so "1203" fills the day and month
    // and leaves the year blank. The model then gets four spaces for the year.
    data->setCursorPosition(0);
    QTest::keyClicks(data, "1203");
    EXPECT_EQ(form.data.text(), "12/03/    ");
    EXPECT_EQ(data->displayText(), QStringLiteral("12/03/____"));

    // Radio buttons: the model unchecks the sibling; clicking the checked
    // one again leaves it checked (Qt alone would toggle it off).
    auto* rnao = widget<QRadioButton>("rnao");
    clickIndicator(rnao);
    EXPECT_TRUE(form.rnao.checked());
    EXPECT_FALSE(form.rsim.checked());
    EXPECT_FALSE(widget<QRadioButton>("rsim")->isChecked());
    clickIndicator(rnao);
    EXPECT_TRUE(form.rnao.checked());
    EXPECT_TRUE(rnao->isChecked());

    clickIndicator(widget<QCheckBox>("marca"));
    EXPECT_TRUE(form.marca.checked());
    EXPECT_EQ(form.marcaClicks, 1);

    auto* tipo = widget<QComboBox>("tipo");
    // Qt emits `activated` only for a user's pick, not for `setCurrentIndex`, so the test emits it
    // by hand. A count of 1 shows the change is counted once.
    tipo->setCurrentIndex(2);
    emit tipo->activated(2);
    EXPECT_EQ(form.tipo.itemIndex(), 2);
    EXPECT_EQ(form.tipo.text(), "Diário");
    EXPECT_EQ(form.tipoChanges, 1);
    // The combo box is editable. Typing text that matches no item sets the model's text and leaves
    // no item selected, which is index -1.
    tipo->lineEdit()->clear();
    QTest::keyClicks(tipo->lineEdit(), "Quinzenal");
    EXPECT_EQ(form.tipo.text(), "Quinzenal");
    EXPECT_EQ(form.tipo.itemIndex(), -1);

    auto* itens = widget<QListWidget>("itens");
    // A check state set on the item reaches the model and fires `OnClickCheck` once.
    itens->item(1)->setCheckState(Qt::Checked);
    EXPECT_TRUE(form.itens.checked(1));
    EXPECT_EQ(form.itemChecks, 1);

    auto* notas = widget<QPlainTextEdit>("notas");
    QTest::keyClicks(notas, "um");
    QTest::keyClick(notas, Qt::Key_Return);
    EXPECT_EQ(form.notas.lines(), std::vector<std::string>{"um"});
    EXPECT_EQ(notas->toPlainText(), QStringLiteral("um\n"));  // the line break just typed stays

    auto* tabs = widget<QTabWidget>("paginas");
    // Changing the current tab from the widget side moves the model's active page and fires its
    // `OnChange` once.
    tabs->setCurrentIndex(1);
    EXPECT_EQ(form.paginas.activePageIndex(), 1);
    EXPECT_EQ(form.pageChanges, 1);
}

// What the files cannot hold never enters a line edit, typed or pasted.
TEST_F(Renderer, CharactersWithoutAWindows1252FormAreRefusedWhereTyped)
{
    auto* nome = widget<QLineEdit>("nome");
    // Between the two spaces, the characters with no form in that code page are dropped and leave
    // two spaces. The letters before them and the last character stay, and the model gets the
    // filtered text.
    nome->insert(QString::fromUtf8("Jo\u00e3o \u2603\U0001F600 \u20ac"));
    emit nome->textEdited(nome->text());
    EXPECT_EQ(nome->text(), QString::fromUtf8("Jo\u00e3o  \u20ac"));
    EXPECT_EQ(form.nome.text(), "João  €");
    // The grid's cell editor filters the same way: the middle character never reaches the cell,
    // which commits as "ab".
    QLineEdit* editor = gridEditor(widget<QTableView>("tabela"), 1, 1);
    ASSERT_NE(editor, nullptr);
    editor->insert(QString::fromUtf8("a\u2603b"));
    commit(editor);
    EXPECT_EQ(form.tabela.cell(1, 1), "ab");
}

// An edit with a kind takes only what the kind allows: the key that would
// make "22O" or a second comma is refused. A grid's cell keeps what is
// typed, as typed, and leaving it refuses "10:75" by name.
TEST_F(Renderer, TypedFieldsRefuseWhatTheirKindNeverTakes)
{
    auto* divisor = widget<QLineEdit>("divisor");
    // Traced key by key: 2, 2, the letter refused, the comma, 5, the second comma refused, 0,
    // which leaves "22,50".
    QTest::keyClicks(divisor, "22O,5,0");
    EXPECT_EQ(divisor->text(), QStringLiteral("22,50"));
    EXPECT_EQ(form.divisor.text(), "22,50");
    std::vector<std::string> recusas;
    // Collects each error's text, so the test can count refusals; it is cleared again after the
    // grid part.
    ui::setErrorHandler([&](std::exception_ptr e) { recusas.push_back(ui::errorText(e)); });
    QLineEdit* editor = gridEditor(widget<QTableView>("horas"), 1, 1);
    ASSERT_NE(editor, nullptr);
    // The old value is kept to show that a refused commit leaves the cell untouched.
    const std::string antes = form.horas.cell(1, 1);
    QTest::keyClicks(editor, "10:75");
    // The cell editor takes the text as typed; the check against the Hours kind happens only on
    // commit.
    EXPECT_EQ(editor->text(), QStringLiteral("10:75"));
    commit(editor);
    // One error names the refused text, the cell keeps its old value, and the editor stays open
    // with its text selected, so the next keys replace it.
    ASSERT_EQ(recusas.size(), 1u);
    EXPECT_NE(recusas[0].find("10:75"), std::string::npos) << recusas[0];
    EXPECT_EQ(form.horas.cell(1, 1), antes);
    EXPECT_EQ(editor->selectedText(), QStringLiteral("10:75"));
    // Typing replaces the selected "10:75"; this valid value commits and adds no error, as the
    // size check below confirms.
    QTest::keyClicks(editor, "10:50");
    commit(editor);
    EXPECT_EQ(form.horas.cell(1, 1), "10:50");
    EXPECT_EQ(recusas.size(), 1u);
    ui::setErrorHandler({});
    // A kind that follows an option: the editor takes what it allows now.
    core::TypedField diferenca = core::field(core::ValueKind::Money, "Diferença");
    diferenca.negative = true;
    form.divisor.setKind(diferenca);
    divisor->clear();
    QTest::keyClicks(divisor, "-12,5");
    EXPECT_EQ(form.divisor.text(), "-12,5");
    // A paste that is no amount never reaches a money edit.
    auto* valor = widget<QLineEdit>("valor");
    valor->selectAll();
    valor->insert(QStringLiteral("1-2"));
    // The model still holds "0,00", the money edit's starting text, since the whole paste was
    // refused.
    EXPECT_EQ(form.valor.text(), "0,00");
}

TEST_F(Renderer, GridCellsAreTypedAndSelectedThroughTheModel)
{
    auto* view = widget<QTableView>("tabela");
    QLineEdit* editor = gridEditor(view, 1, 1);
    ASSERT_NE(editor, nullptr);
    // Opening the editor already moved the model's selected cell to column 1, row 1.
    EXPECT_EQ(form.tabela.col(), 1);
    EXPECT_EQ(form.tabela.row(), 1);
    QTest::keyClicks(editor, "abc");
    commit(editor);
    EXPECT_EQ(form.tabela.cell(1, 1), "abc");
    EXPECT_EQ(form.edits, (std::vector<TestForm::CellEdit>{{1, 1, "abc"}}));

    // Column 2 edits with the window's date mask.
    editor = gridEditor(view, 2, 2);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->inputMask(), QStringLiteral("00/00/0000;_"));
    editor->setCursorPosition(0);
    QTest::keyClicks(editor, "0304");
    commit(editor);
    // "0304" fills the day and month; the blank year reaches the cell as four spaces.
    EXPECT_EQ(form.tabela.cell(2, 2), "03/04/    ");
    EXPECT_EQ(form.tabela.col(), 2);
    EXPECT_EQ(form.tabela.row(), 2);

    // Titles are neither editable nor selectable; a refused cell is not
    // selected and the view stays where it was.
    auto* model = view->model();
    // Row 0 is fixed: its cells report no editable flag and the model refuses `setData` on them.
    EXPECT_FALSE(model->flags(model->index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model->setData(model->index(0, 1), "x"));
    // Selecting a title cell is refused, so both the model's row and the view's current index stay
    // at the last edited cell, row 2, column 2.
    view->setCurrentIndex(model->index(0, 1));
    EXPECT_EQ(form.tabela.row(), 2);
    EXPECT_EQ(view->currentIndex(), model->index(2, 2));
    // The handler refuses any cell in row 1, so moving there is undone the same way.
    form.tabela.OnSelectCell = [](int, int row, bool& can) { can = row != 1; };
    view->setCurrentIndex(model->index(1, 2));
    EXPECT_EQ(form.tabela.row(), 2);
    EXPECT_EQ(view->currentIndex(), model->index(2, 2));

    // Turning editing off in the model removes the editable flag at once. The two edits recorded
    // are the committed ones at (1,1) and (2,2); the refused attempts added none.
    form.tabela.editing = false;
    EXPECT_FALSE(model->flags(model->index(1, 1)) & Qt::ItemIsEditable);
    EXPECT_EQ(form.edits.size(), 2u);
}

TEST_F(Renderer, MoneyEditIsTypedFromTheRight)
{
    auto* valor = widget<QLineEdit>("valor");
    // Digits enter from the right with two decimals. 5 gives 0,05, then 1 gives 0,51, then 2 gives
    // 5,12, and the letter adds nothing.
    QTest::keyClick(valor, Qt::Key_5);
    EXPECT_EQ(form.valor.text(), "0,05");
    EXPECT_EQ(valor->text(), QStringLiteral("0,05"));
    QTest::keyClicks(valor, "12a");  // the letter is refused
    EXPECT_EQ(valor->text(), QStringLiteral("5,12"));
    EXPECT_EQ(valor->cursorPosition(), valor->text().size());
    // Backspace drops the last digit and shifts right (5,12 becomes 0,51), and Delete does the
    // same (0,51 becomes 0,05). The cursor stays at the end.
    QTest::keyClick(valor, Qt::Key_Backspace);
    EXPECT_EQ(valor->text(), QStringLiteral("0,51"));
    QTest::keyClick(valor, Qt::Key_Delete);
    EXPECT_EQ(form.valor.text(), "0,05");
    EXPECT_EQ(valor->text(), QStringLiteral("0,05"));
}

TEST_F(Renderer, FocusLeavingAnEditRunsItsExitHandler)
{
    // The window must be active before `setFocus`, or no focus events would reach the form.
    activate();
    widget<QLineEdit>("nome")->setFocus();
    EXPECT_EQ(form.activeControl(), &form.nome);
    // Moving focus from `nome` to `data` runs only `nome`'s exit handler; `data`'s runs when the
    // button takes the focus.
    widget<QLineEdit>("data")->setFocus();
    EXPECT_EQ(form.activeControl(), &form.data);
    EXPECT_EQ(form.log, std::vector<std::string>{"nome exit"});

    // A button click takes the focus first: the editor's exit handler runs
    // before the button's click handler.
    QTest::mouseClick(widget<QPushButton>("ok"), Qt::LeftButton);
    EXPECT_EQ(form.log, (std::vector<std::string>{"nome exit", "data exit", "ok click"}));
}

TEST_F(Renderer, GridViewFollowsCellsAndExtentBeyondTheVisibleRows)
{
    auto* view = widget<QTableView>("tabela");
    ui::GridModel* model = win->gridModelFor(form.tabela);
    ASSERT_EQ(view->model(), model);
    // The spies count the model's change and reset signals, to show which model updates become
    // which view notifications.
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);

    // Row 500 lies beyond the grid's 3 rows, so no `dataChanged` is sent. The value is still
    // stored and shows once `setRowCount` grows the extent with a single reset.
    form.tabela.setCell(1, 500, "hidden for now");  // outside the extent: nothing to tell
    EXPECT_EQ(changed.count(), 0);
    form.tabela.setRowCount(1000);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(model->rowCount(), 1000);
    EXPECT_EQ(model->index(500, 1).data().toString(), QStringLiteral("hidden for now"));

    // `setCell` takes the column first, while the model index takes the row first. So cell (2,
    // 999) is index (999, 2), signalled even though it is far off screen.
    form.tabela.setCell(2, 999, "z");  // far below the rows on screen
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex(), model->index(999, 2));
    EXPECT_EQ(model->index(999, 2).data().toString(), QStringLiteral("z"));

    {
        // Inside a batch, 999 cell changes send no `dataChanged`. The batch's end at the closing
        // brace sends one reset instead.
        core::Grid::Batch batch(form.tabela);
        for (int r = 1; r < 1000; ++r) form.tabela.setCell(1, r, "x");
    }
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(reset.count(), 2);

    // Fixed cells are painted as titles, the others as the view paints them.
    EXPECT_EQ(model->index(0, 1).data(Qt::BackgroundRole).value<QBrush>(), QApplication::palette().button());
    EXPECT_FALSE(model->index(1, 1).data(Qt::BackgroundRole).isValid());

    // Amounts, rates and counts sit on the right; words, dates and times on the left.
    const std::vector<std::pair<std::string, bool>> alinhamentos = {
        {"1.234,56", true}, {"-150,00", true}, {"4,35%", true}, {"12", true},
        {"03/2024", false}, {"08:00", false},  {"Sim", false},  {"", false}};
    for (const auto& [texto, direita] : alinhamentos) {
        // Column 2, row 3 is within the 1000 rows set above, so the model answers for it.
        form.tabela.setCell(2, 3, texto);
        EXPECT_EQ(model->index(3, 2).data(Qt::TextAlignmentRole).isValid(), direita) << texto;
    }
}

TEST_F(Renderer, ReleasedWindowLeavesNoObserverBehind)
{
    const std::vector<Component*> components = form.components();
    // After `formDestroyed` the host no longer has a window for the form. Every component's
    // observer and the grid's own base observer are cleared; the `core::Grid::` qualification
    // picks the grid base's observer.
    host.formDestroyed(form);
    EXPECT_EQ(host.window(form), nullptr);
    for (Component* c : components) EXPECT_EQ(c->observer(), nullptr) << c->name();
    EXPECT_EQ(form.tabela.core::Grid::observer(), nullptr);

    auto changeEverything = [this] {
        form.nome.setText("depois");
        form.rnao.setChecked(true);
        form.tabela.setCell(1, 1, "x");
        form.tabela.setRowCount(10);
        form.paginas.setActivePageIndex(1);
        form.setCaption("depois");
    };
    // The changes run twice, once while the window only awaits deferred deletion and once after it
    // is gone. Neither run may reach the window.
    changeEverything();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the window is gone now
    changeEverything();

    // A window deleted on its own lets go as well.
    TestForm other;
    // A window built straight on a form, without a host, sets the observers itself and clears them
    // when it is deleted. The later `setCell` must not reach the deleted window.
    auto w = std::make_unique<ui::FormWindow>(other);
    EXPECT_NE(other.nome.observer(), nullptr);
    EXPECT_NE(other.tabela.core::Grid::observer(), nullptr);
    w.reset();
    EXPECT_EQ(other.nome.observer(), nullptr);
    EXPECT_EQ(other.tabela.core::Grid::observer(), nullptr);
    other.tabela.setCell(1, 1, "y");
}

TEST_F(Renderer, HostLeavesClosingAndModalEndToTheModel)
{
    EXPECT_TRUE(win->isVisible());
    // `FormCloseQuery` refuses the close, so the model and the window both stay visible; the next
    // close is allowed.
    form.mayClose = false;
    win->close();
    EXPECT_TRUE(form.visible());
    EXPECT_TRUE(win->isVisible());
    form.mayClose = true;
    win->close();
    EXPECT_FALSE(form.visible());
    EXPECT_FALSE(win->isVisible());

    // The zero-delay timer runs inside `showModal`'s own event loop. There the window is modal,
    // and clicking a button with `modalResult` 1 ends the loop, returns 1 and hides the window.
    form.ok.modalResult = 1;
    QTimer::singleShot(0, [this] {
        EXPECT_TRUE(win->isModal());
        QTest::mouseClick(widget<QPushButton>("ok"), Qt::LeftButton);
    });
    EXPECT_EQ(form.showModal(), 1);
    EXPECT_FALSE(win->isVisible());

    // With `stayOnTop` set before a plain `show`, the window gets the stay-on-top hint and is not
    // modal.
    form.stayOnTop = true;
    form.show();
    EXPECT_TRUE(win->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(win->isModal());
}

TEST(Guard, HandsExceptionsToTheInstalledHandler)
{
    std::vector<std::string> seen;
    ui::setErrorHandler([&](std::exception_ptr e) { seen.push_back(ui::errorText(e)); });
    // `guard` returns true when the action runs without throwing and false when it throws. The
    // `seen` list below shows which failures produce a message.
    EXPECT_TRUE(ui::guard([] {}));
    EXPECT_FALSE(ui::guard([] { throw core::ConvertError("'x' não é um valor válido"); }));
    // A silent abort adds nothing to `seen`. A thrown value that is not an exception shows as
    // "Erro inesperado.".
    EXPECT_FALSE(ui::guard([] { throw core::SilentAbort(); }));  // no message
    EXPECT_FALSE(ui::guard([] { throw 42; }));

    // A handler that throws from a button click reaches it too.
    TestForm form;
    // The window is never shown, yet the click still runs `OnClick`, and its exception reaches the
    // installed handler.
    ui::FormWindow w(form);
    form.ok.OnClick = [] { throw std::runtime_error("digite o Divisor Mensal"); };
    QTest::mouseClick(qobject_cast<QPushButton*>(w.widgetFor("ok")), Qt::LeftButton);

    // With a runner installed (the application's command scope), actions
    // run inside it and its failures still reach the handler.
    int depth = 0, deepest = 0;
    // The runner counts its nesting around each action, so `deepest` being 1 shows the guarded
    // action ran inside it.
    ui::setCommandRunner([&](const std::function<void()>& f) {
        ++depth;
        f();
        --depth;
    });
    ui::guard([&] { deepest = depth; });
    EXPECT_FALSE(ui::guard([] { throw core::FileError("não foi possível gravar"); }));
    // Both globals are reset to empty, so later tests run without this handler or runner.
    ui::setCommandRunner({});
    ui::setErrorHandler({});

    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"'x' não é um valor válido", "Erro inesperado.",
                                              "digite o Divisor Mensal", "não foi possível gravar"}));
}

TEST(EditMask, TranslatesToolkitMasksForQt)
{
    // Read from the table: 9 becomes 0, 0 becomes 9, L becomes A, l becomes a, C becomes X, c
    // becomes x, A becomes N, and a becomes n. A leading `!` and the middle field are dropped, the
    // blank defaults to `_`, and `>` and escapes stay.
    const struct {
        const char* mask;
        const char* qt;
    } cases[] = {
        {"!99/99/9999;1;_", "00/00/0000;_"},
        {"!99/99/9999;1", "00/00/0000;_"},
        {"!99:99;1", "00:00;_"},
        {"!999:99;1", "000:00;_"},
        {"!99/0000;1", "00/9999;_"},
        {">LL-ll;1;*", ">AA-aa;*"},
        {"CcAa\\0;0", "XxNn\\0;_"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ui::EditMask(c.mask).inputMask(), QString::fromUtf8(c.qt)) << c.mask;

    const ui::EditMask date("!99/99/9999;1;_");
    // With middle field 1 the literals stay and blanks become spaces. With 0, as in "12:3_", the
    // colon is dropped and the result is "123 ". `sameContent` treats blank and space as equal.
    EXPECT_EQ(date.modelText(QStringLiteral("12/__/____")), "12/  /    ");
    EXPECT_TRUE(date.sameContent(QStringLiteral("12/__/____"), QStringLiteral("12/  /    ")));
    EXPECT_EQ(ui::EditMask("!99:99;0;_").modelText(QStringLiteral("12:3_")), "123 ");
}

// Answers the next message box by clicking the button with `caption`, or
// with Escape when caption is empty; records what it saw.
struct BoxAnswer {
    QString caption;
    QStringList order;
    QString defaultCaption;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;

    // The message box blocks inside its own loop, so a heap timer polls every 10 ms until a modal
    // box is active, answers it, and then deletes itself. `this` must outlive that answer.
    void arm()
    {
        auto* timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [this, timer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            timer->stop();
            timer->deleteLater();
            QList<QAbstractButton*> buttons = box->buttons();
            // Sorting by screen x records the buttons in the order the user sees them, not in the
            // box's internal list order.
            std::sort(buttons.begin(), buttons.end(),
                      [](auto* a, auto* b) { return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x(); });
            for (auto* b : buttons) order << b->text();
            defaultCaption = box->defaultButton() ? box->defaultButton()->text() : QString();
            title = box->windowTitle();
            icon = box->icon();
            if (caption.isEmpty()) {
                QTest::keyClick(box, Qt::Key_Escape);
                return;
            }
            for (auto* b : buttons)
                if (b->text() == caption) b->click();
        });
        timer->start(10);
    }
};

TEST(QtDialogs, ButtonsKeepTheirOrderAndMapBackToResults)
{
    using namespace plat;
    // `question` has default button 1, so its recorded default must be "&Não". `retry` has -1,
    // which skips the default check.
    MessageDialog question;
    question.caption = "Confirmação";
    question.text = "Deseja salvar o cálculo anterior?";
    question.type = MsgType::Confirmation;
    question.buttons = {{mrYes, "&Sim"}, {mrNo, "&Não"}, {mrCancel, "&Cancelar"}};
    question.defaultButton = 1;
    MessageDialog retry = question;
    retry.type = MsgType::Error;
    retry.buttons = {{mrAbort, "&Abortar"}, {mrRetry, "&Repetir"}, {mrIgnore, "&Ignorar"}};
    retry.defaultButton = -1;

    const struct {
        const MessageDialog* dialog;
        const char* press;  // "" for Escape
        ModalResult expected;
    } cases[] = {
        {&question, "&Sim", mrYes},        {&question, "&Não", mrNo},     {&question, "&Cancelar", mrCancel},
        {&question, "", mrCancel},         {&retry, "&Repetir", mrRetry}, {&retry, "&Ignorar", mrIgnore},
        {&retry, "", mrAbort},
    };
    ui::QtDialogs dialogs;
    for (const auto& c : cases) {
        BoxAnswer answer;
        answer.caption = QString::fromUtf8(c.press);
        answer.arm();
        EXPECT_EQ(dialogs.show(*c.dialog), c.expected) << c.press;
        QStringList given;
        for (const auto& b : c.dialog->buttons) given << QString::fromUtf8(b.caption);
        EXPECT_EQ(answer.order, given);
        EXPECT_EQ(answer.title, QString::fromUtf8(c.dialog->caption));
        EXPECT_EQ(answer.icon, ui::QtDialogs::iconFor(c.dialog->type));
        if (c.dialog->defaultButton >= 0) {
            EXPECT_EQ(answer.defaultCaption, given[c.dialog->defaultButton]);
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // The offscreen platform is used only when none is set, so the tests can still run on a chosen
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform says so each time a window is raised.
    static const QtMessageHandler standard = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (!text.startsWith(QLatin1String("This plugin does not support"))) standard(type, context, text);
    });
    // `QApplication` must exist before any test builds a widget. It also takes its own arguments
    // out of `argv` before gtest reads the rest.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
