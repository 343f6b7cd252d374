#pragma once
// The main window: toolbar, menus, the report page with its browser, the
// program's folders and the state of the calculation in hand.
#include <functional>
#include <string>
#include <vector>

#include "core/grid.h"
#include "shell/session.h"
#include "shell/window.h"

namespace core {
class IniFile;
}

namespace calvora {

class TForm1 : public Window {
public:
    explicit TForm1(App& app);

    // Toolbar.
    forms::Panel Toolbar{*this, "Toolbar"};
    forms::SpeedButton SpeedButton1{*this, "SpeedButton1", &Toolbar, "Novo"};
    forms::SpeedButton SpeedButton3{*this, "SpeedButton3", &Toolbar, "Imprimir"};
    forms::SpeedButton SpeedButton4{*this, "SpeedButton4", &Toolbar, "Backup"};
    forms::SpeedButton SpeedButton6{*this, "SpeedButton6", &Toolbar, "Refazer"};
    forms::SpeedButton SpeedButton17{*this, "SpeedButton17", &Toolbar, "Salvar"};
    forms::SpeedButton SpeedButton18{*this, "SpeedButton18", &Toolbar, "Abrir"};
    forms::SpeedButton SpeedButton2{*this, "SpeedButton2", &Toolbar, "Fechar"};
    forms::SpeedButton SpeedButton7{*this, "SpeedButton7", &Toolbar, "Atualizar Tabelas"};
    forms::SpeedButton SpeedButton8{*this, "SpeedButton8", &Toolbar, "Atualizar Software"};
    forms::SpeedButton Spvideos{*this, "Spvideos", &Toolbar, "Vídeos"};
    forms::MenuItem PopupMenu1{*this, "PopupMenu1", nullptr};
    forms::MenuItem Aotrabalhista1{*this, "Aotrabalhista1", &PopupMenu1, "Novo"};
    forms::MenuItem BackupAoTrabalhista1{*this, "BackupAoTrabalhista1", &PopupMenu1, "Backup Ação Trabalhista"};
    forms::Edit Earq{*this, "Earq", &Toolbar};

    // Main menu.
    forms::MenuItem MainMenu1{*this, "MainMenu1"};
    forms::MenuItem Iniciar1{*this, "Iniciar1", &MainMenu1, "Arquivos"};
    forms::MenuItem NovoCalculo1{*this, "NovoCalculo1", &Iniciar1, "Novo Cálculo"};
    forms::MenuItem Refazer1{*this, "Refazer1", &Iniciar1, "Refazer o cálculo"};
    forms::MenuItem AbrirBackup1{*this, "AbrirBackup1", &Iniciar1, "Abrir pasta do Backup"};
    forms::MenuItem N1{*this, "N1", &Iniciar1, "-"};
    forms::MenuItem Abrir1{*this, "Abrir1", &Iniciar1, "Abrir Arquivo de Cálculo"};
    forms::MenuItem Salvar1{*this, "Salvar1", &Iniciar1, "Salvar Cálculo"};
    forms::MenuItem uback{*this, "uback", &Iniciar1, "Abrir último arquivo de backup salvo"};
    forms::MenuItem N2{*this, "N2", &Iniciar1, "-"};
    forms::MenuItem ConfigurarImpressao1{*this, "ConfigurarImpressao1", &Iniciar1, "Configurar Impressão"};
    forms::MenuItem VisualizarImpressao1{*this, "VisualizarImpressao1", &Iniciar1, "Visualizar Impressão"};
    forms::MenuItem N3{*this, "N3", &Iniciar1, "-"};
    forms::MenuItem Fechar1{*this, "Fechar1", &Iniciar1, "Fechar"};
    forms::MenuItem Editar1{*this, "Editar1", &MainMenu1, "Editar"};
    forms::MenuItem Selecionartudo1{*this, "Selecionartudo1", &Editar1, "Selecionar tudo"};
    forms::MenuItem Copiar1{*this, "Copiar1", &Editar1, "Copiar"};
    forms::MenuItem N4{*this, "N4", &Editar1, "-"};
    forms::MenuItem AbrirarquivonoEditorPadrodoWindows1{*this, "AbrirarquivonoEditorPadrodoWindows1", &Editar1,
                                                        "Abrir arquivo no editor do Calvora Trabalhista"};
    forms::MenuItem AbrirEditor1{*this, "AbrirEditor1", &Editar1, "Abrir Editor de formulários"};
    forms::MenuItem Sobre1{*this, "Sobre1", &MainMenu1, "Ajuda"};
    forms::MenuItem Sobre2{*this, "Sobre2", &Sobre1, "Sobre"};
    forms::MenuItem Ajuda1{*this, "Ajuda1", &Sobre1, "Ajuda"};
    forms::MenuItem abelas1{*this, "abelas1", &MainMenu1, "Tabelas"};
    forms::MenuItem Feriados1{*this, "Feriados1", &abelas1, "Feriados"};
    forms::MenuItem Opes1{*this, "Opes1", &MainMenu1, "Opções"};
    forms::MenuItem Incidencias1{*this, "Incidencias1", &Opes1,
                                 "Incidências(FGTS/INSS/IRRF) e visualização dos Anexos e Resumo Geral"};
    forms::MenuItem CalcularFGTS1{*this, "CalcularFGTS1", &Opes1, "Calcular FGTS/INSS/IRRF sobre ..."};
    forms::MenuItem Parcelas1{*this, "Parcelas1", &Opes1, "Parcelas Devidas na Rescisão"};
    forms::MenuItem Personalizar1{*this, "Personalizar1", &Opes1, "Personalizar cabeçalho"};
    forms::MenuItem ConfiguracoesResumo1{*this, "ConfiguracoesResumo1", &Opes1,
                                         "Configurações o Resumo Geral dos Haveres"};
    forms::MenuItem MeusTitulos1{*this, "MeusTitulos1", &Opes1, "Configurar Meus Títulos"};
    forms::MenuItem MeuResumo1{*this, "MeuResumo1", &Opes1, "Meu Resumo Geral dos Haveres"};
    forms::MenuItem Atualizar1{*this, "Atualizar1", &MainMenu1, "Atualizações"};
    forms::MenuItem AtualizarTabelas1{*this, "AtualizarTabelas1", &Atualizar1, "Atualizar Tabelas"};
    forms::MenuItem AtualizarSoftware1{*this, "AtualizarSoftware1", &Atualizar1, "Atualizar Software"};

    // Pages: "Anexos" with the report browser; the other sheets hold hidden buffers.
    forms::PageControl PageControl2{*this, "PageControl2"};
    forms::TabSheet TabSheet6{*this, "TabSheet6", PageControl2, "Anexos"};
    forms::Panel PanelRelatorio{*this, "PanelRelatorio", &TabSheet6};
    forms::SpeedButton SpeedButton9{*this, "SpeedButton9", &PanelRelatorio, "Carregar com quebra"};
    forms::SpeedButton SpeedButton5{*this, "SpeedButton5", &PanelRelatorio, "Carregar sem quebra"};
    forms::ComboBox Cnomefont{*this, "Cnomefont", &PanelRelatorio};
    forms::ComboBox Cfont{*this, "Cfont", &PanelRelatorio};
    forms::Browser ht{*this, "ht", &TabSheet6};
    forms::TabSheet TabSheet7{*this, "TabSheet7", PageControl2};
    forms::TabSheet TabSheet8{*this, "TabSheet8", PageControl2};
    forms::TabSheet TabSheet9{*this, "TabSheet9", PageControl2};
    forms::TabSheet TabSheet11{*this, "TabSheet11", PageControl2};
    forms::RichEdit REA{*this, "REA", &TabSheet7};

    // The session's folders and calculation state, under the names the
    // program has always used for them.
    std::string& meudirx2{session().meudirx2};  // program folder
    std::string& meudir{session().meudir};      // data folder: tables, settings, reports
    std::string& meusdocs{session().meusdocs};  // backup folder: the working files
    int& isalvx{session().isalvx};              // 1 when the calculation changed since it was last saved
    std::string& comeco{session().comeco};      // "" before any calculation, "1" new, "0" read from a file
    bool& windowsHoldWorkingFile{session().windowsHoldWorkingFile};
    // The whole-file buffer of the calculation-file writer.
    std::string Rgrava;
    // Initial folders of the main open and save dialogs.
    std::string openDialogFolder;
    std::string saveDialogFolder;

    void FormCreate() override;
    void FormShow() override;

    std::string GetMyDocuments();
    std::string getdesktopdirectory();
    std::string GetEnvVarValue(const std::string& VarName);
    std::string GetVersion();
    std::string EnDecryptString(const std::string& StrValue, unsigned char Chave);

    // The settings the show step and a new calculation read again.
    void lerFonte();
    // Opens a calculation named on the command line.
    void abrirLinhaDeComando();

    // The calculation lifecycle.
    void branco();   // save first, then a new calculation
    void abrirNC();  // fresh windows for a new calculation
    void apagar();   // fresh calculation windows, tables and settings read again
    // A new blank calculation in the working file in hand: fresh windows,
    // which the working file's writes then hold.
    void calculoEmBranco();
    // The calculation in hand, as its windows hold it now, is the one last
    // saved: only what is done from here on is a change to ask about.
    void calculoComoSalvo();
    // The common steps of every opening: the file is read and checked first,
    // so a file that is not a calculation leaves the current one as it was.
    void abrirCalculo(const std::string& path);
    void SpeedButton18Click();  // "Abrir"
    void SpeedButton4Click();   // "Backup"
    void SpeedButton17Click();  // "Salvar"
    void SpeedButton6Click();   // "Refazer"
    // `guardadas`: the windows' sections kept beyond the file (novox).
    void backpNC(const core::IniFile* guardadas = nullptr);
    void ubackClick();
    void Aotrabalhista1Click();        // pop-up "Novo": clears the current calculation
    void BackupAoTrabalhista1Click();  // reads "pelk.back" into the current windows
    void FormCloseQuery(bool& canClose) override;
    // A window whose components the calculation file holds is open.
    bool janelaDoCalculoAberta() const;
    // The incidence table or options, left open, changed the calculation:
    // the change reaches the working file before it is copied or read.
    void gravarJanelasDoMenu();
    // Before a command that ends the calculation in hand (ruling 16): what
    // a calculation window still open holds is written to the working file
    // first, as its "&Fechar" would, then the user is asked "Deseja salvar o
    // cálculo anterior?" and "Sim" saves it elsewhere. Asked when the
    // calculation changed since it was last saved, or, with
    // mesmoArquivo (the next calculation takes the same working file), when
    // the windows hold a working file at all. False when the user cancelled
    // the save: the command stops there.
    bool encerrarCalculo(bool mesmoArquivo);
    // Files dropped on the main window, in the order the desktop gives them.
    void dropFiles(const std::vector<std::string>& files);
    // The report browser is about to follow a link.
    void htBeforeNavigate2(const std::string& url, bool& cancel);

    // Commands of the report page and the menus.
    // The loaded-calculation test: a calculation is in hand (begun or
    // opened, and not replaced since).
    bool carregado() const;
    void SpeedButton3Click();  // "Imprimir"
    void SpeedButton5Click();  // "Carregar sem quebra"
    void SpeedButton9Click();  // "Carregar com quebra"
    // Shows the report file of the data folder when it is the report the
    // calculation in hand was finalised into; says why not otherwise.
    void mostrarRelatorioDoCalculo(const char* arquivo, bool paginado);
    void fonteEscolhida();     // an entry chosen in a font box
    // "font.ini" from the font boxes. A box holding a font the report cannot
    // use (shell/reportfont.h) is refused with a message and goes back to
    // the font in use; nothing is written and the answer is false.
    bool gravarFonte();
    // Throws core::TypedValueError, naming the box, when a font box holds a
    // font the report cannot use (typed, its box not left yet).
    void conferirFonte() const;
    void AbrirarquivonoEditorPadrodoWindows1Click();
    void SpvideosClick();
    void ExecFile(const std::string& F);
    // Starts a program with its parameters; nothing is reported.
    void ExecutePrograma(const std::string& Nome, const std::string& Parametros);
    // The report browser's own operations.
    static void WBvisualizar(forms::Browser& WB) { WB.exec(forms::Browser::Command::PrintPreview); }
    static void WBConfigurarPagina(forms::Browser& WB) { WB.exec(forms::Browser::Command::PageSetup); }
    static void WBcopiar(forms::Browser& WB) { WB.exec(forms::Browser::Command::Copy); }
    static void WBselecionar(forms::Browser& WB) { WB.exec(forms::Browser::Command::SelectAll); }
    static void DocumentoEmBranco(forms::Browser& WebBrowser) { WebBrowser.navigate("about:blank"); }
    // A calculation window closed with "&Fechar": when none is left open the
    // file commands come back.
    void Formlpx();
    // The windows whose being open keeps the file commands locked.
    static const std::vector<std::string>& janelasQueTrancam();

    // Locks and unlocks the file commands while a calculation window is open.
    void trancabotoes();
    void liberabotoes();

    static std::string RemoverPalavras(const std::string& Frase, const std::string& Palavra_Remover);
    static std::string RemoveChar(const std::string& Texto);
    static void criatudo2(core::Grid& st, int icol, int irow);

    // Paths in the data and backup folders.
    std::string dataFile(const std::string& name) const { return session().dataFile(name); }
    std::string workingFile() const;

private:
    friend class TFNCalc;
    // A new, empty working file in the backup folder.
    void novoArquivoDeTrabalho();
    // "Salvar" steps 1 to 5: false when the user cancelled or nothing was
    // saved. With untilSaved a target in the backup folder is refused and
    // the dialog comes again; otherwise the refusal runs "Salvar" once more
    // and answers false, so the command that asked ends there.
    bool salvarCopia(bool untilSaved);
    // Runs a step that replaces the calculation in hand (new, open, reload):
    // when it fails, the previous calculation comes back whole, its windows
    // read again from what they held and the working-file name as it was.
    void trocarCalculo(const std::function<void()>& step);
    // A calculation read from its file, what it keeps beyond its windows in
    // place: its day grids follow the holidays in force, not those its file
    // was written under (TForm8::diasSeguem), and the notice's days by the
    // law are counted as the program counts them now
    // (TFormEV::avisoDaLeiEmVigor), so that a file gives one result
    // whichever program reads it. What to tell the user, once the
    // calculation is in hand (avisaRegrasEmVigor), when a day or the
    // notice's days changed: its figures move with them; or when a closed
    // list holds a text none of its items (TFormEV::avisoDasListas); ""
    // when nothing did.
    std::string regrasEmVigor();
    void avisaRegrasEmVigor(const std::string& aviso);
    // The working file of an opened calculation in the backup folder.
    std::string workingNameFor(const std::string& opened);
    bool inBackupFolder(const std::string& path) const;

    // The report font last read or written: a refused box goes back to it.
    std::string nomeDaFonte_;
    std::string tamanhoDaFonte_;
};

TForm1& Form1(const App& app);

}  // namespace calvora
