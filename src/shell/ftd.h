#pragma once
#include <functional>
// The helper window: never shown; it offers the routines that work on a
// whole window (clearing it, saving the working file) and holds the scratch
// components of the shared helpers.
#include <string>

#include "core/typedkeep.h"
#include "shell/window.h"

namespace calc {
struct CalculoHR;
}  // namespace calc

namespace calvora {

class TFtd : public Window {
public:
    explicit TFtd(App& app);
    forms::StringGrid st{*this, "st"};
    forms::Button Button1{*this, "Button1", nullptr, "Salvar"};
    forms::Button Button2{*this, "Button2", nullptr, "Abrir"};
    forms::Edit Edit1{*this, "Edit1"};
    forms::Edit Edit2{*this, "Edit2", nullptr, "edit2"};
    forms::ListBox lx{*this, "lx"};
    forms::PageControl PageControl1{*this, "PageControl1"};
    forms::SpeedButton SpeedButton1{*this, "SpeedButton1"};
    forms::Memo Memo1{*this, "Memo1"};
    forms::Memo Memo2{*this, "Memo2"};

    // Empties every edit and mask edit of a window and the data rows of
    // every grid of it; apagar2 the grids only.
    static void apagar(forms::Form& fmx);
    static void apagar2(forms::Form& fmx);
    // "Salvar Backup": the whole working file under the progress window.
    void salvabackup();
    // As dvvl, the key of each row read from the salary history.
    std::string dvvloutras(const std::string& data, const core::Grid& gridx, int dtabusca, int dtaresult);

    // The result grid of a user-defined item in sprinx, by the mode chosen
    // (rest days, working days, percentage or typed value), with the
    // correction of each month to the case's update date.
    void novaszerar(forms::StringGrid& sprinx, forms::StringGrid& st1x, const core::Grid& FopsalNV2St1x,
                    const core::Grid& FtempSSalIndx, const forms::RadioButton& Rmultidsrsx,
                    const forms::RadioButton& Rmultix, const forms::RadioButton& Ropcomissaox,
                    const forms::RadioButton& RDigvalorx, const forms::CheckBox& FopsalNV2Chop1x,
                    const forms::CheckBox& zerarx);

    // ---- Averages, pro-rating and shared money routines (core/averages.h);
    // the legal tables and the case's options where they take part.
    static std::string dvMediavl(const std::string& data, const std::string& msx, const core::Grid& gridx,
                                 int dtabusca, int dtaresult);
    // With atual, each value corrected to the reference month.
    std::string dvMediavlcct(const std::string& tipo, const std::string& data, const std::string& msx,
                             const core::Grid& gridx, int dtabusca, int dtaresult, bool atual);
    static std::string dvMediaEqSal(const std::string& data, const std::string& msx, const core::Grid& gridx,
                                    int dtabusca, int dtaresult);
    static std::string RTVlDia(const std::string& Vl, const std::string& Ind, const std::string& dta,
                               const std::string& u_p);
    static std::string QDias(const std::string& data10);
    static std::string RDias(const std::string& data10, const std::string& p_u);
    // Paid value, difference, correction to the case's update date and result.
    void vpdif(core::Grid& gridrecebe, const core::Grid& Spag, int mincol, int colpag, int i);
    // From the SELIC table of the legal-table store.
    std::string somaselic(const std::string& dtaini, const std::string& dtafim);
    // From the FGTS month grid of "FGTS Incidências mês a mês".
    bool devfgts(const std::string& Data);
    // The minimum wage of month Data times q.
    std::string devvalor(const std::string& q, const std::string& Data);
    static int dvmc(const std::string& Dataini, const std::string& Datafim);
    static int dvmc2(const std::string& Dataini, const std::string& Datafim);

    // ---- Premium-base overtime sheets (core/premiumsheet.h). The kind
    // opcao ("Insalubridade", "Periculosidade", "Comissões") applies when
    // its item is claimed and its window's "Refletir em Horas Extras" is
    // checked; the overtime window's "Demonstrar Horas Noturnas" and
    // "Excluir férias duplicadas da verba" take part. adcNot and colvl play
    // no part.
    void valInsal2(const core::Grid& stenvia, const core::Grid& stenvian, const core::Grid& shempx,
                   core::Grid& strecebe, const core::Grid& sdmx, const core::Grid& adcNot, int shempxcol,
                   int cowcontx, int colvl, const std::string& nome, const std::string& opcao, bool Chnegativas);
    void valInsalou(const core::Grid& stenvia, const core::Grid& shempx, core::Grid& strecebe,
                    const core::Grid& sdmx, int shempxcol, int cowcontx, const std::string& nome,
                    const std::string& opcao, bool zerar);
    void valInsal(const core::Grid& stenvia, const core::Grid& shempx, core::Grid& strecebe, int shempxcol,
                  int cowcontx, int colvl, const std::string& sdmx, const std::string& nome,
                  const std::string& opcao);
    // The night-premium columns appended to an overtime grid.
    static void AdicionalHEN(core::Grid& stenvia, const core::Grid& stspan);

    // ---- Typed-value keeping (core/typedkeep.h) with the calculation's
    // rule: in a new calculation a grid's first layout is made fresh (the
    // snapshot and the restore do nothing); after it, and always in a
    // calculation read from a file, the typed values come back. Each restore
    // counts its grid as laid out in this calculation.
    //
    // Each snapshot also keeps the grid's values by row key and column title
    // for the life of the calculation (digitados), and the restores take
    // them from there: a month, day or column that left the grid at any
    // earlier layout gets its values back. Every restore matches rows by
    // their key (the n-th row of a key the n-th) and columns by their title
    // (the n-th of a title the n-th), whether or not the months changed:
    // percentages reordered or a column inserted never hand a value to
    // another column. The restores show the hourglass while they work
    // (MdataGridpos0 excepted).
    void MdataGrid(forms::StringGrid& vb, core::Grid& Stemp);
    // The snapshot of a grid only some of whose columns the user types (the
    // others are computed after every restore): only those are kept.
    void MdataGrid(forms::StringGrid& vb, core::Grid& Stemp, const core::Digitados::Colunas& digitadas);
    void MdataGridpos(forms::StringGrid& vb, const core::Grid& Stemp);
    void MdataGridpos0(forms::StringGrid& vb, const core::Grid& Stemp);
    // The restore of columns kept as the snapshot named them (MdataGrid).
    void MdataGridpos0(forms::StringGrid& vb, const core::Grid& Stemp, const core::Digitados::Colunas& digitadas);
    void MdataGridposdsr(forms::StringGrid& vb, const core::Grid& Stemp);
    // The same where the layout filled columns itself (the calendar's
    // marks): only what was typed there comes back over them.
    void MdataGridposdsr(forms::StringGrid& vb, const core::Grid& Stemp, const std::vector<int>& preenchidas);
    void MdataGridpossem(forms::StringGrid& vb, const core::Grid& Stemp);
    // The time card's restore; its guards end the calling operation
    // silently (core::SilentAbort) when there is nothing to restore.
    void MdataGridposcp(forms::StringGrid& vb, const core::Grid& Stemp);
    // A grid laid out without a restore counts as laid out all the same;
    // `preenchidas`: the columns its layout filled itself.
    void disposta(const forms::StringGrid& vb);
    void disposta(const forms::StringGrid& vb, const std::vector<int>& preenchidas);
    // A sheet the program computes unless "Gravar modificações" keeps it
    // as the user left it: computed (calcula) while not kept, and what was
    // typed in the columns it writes then is forgotten (esqueceEscritas);
    // kept, it shows what it held when it was last kept, typed values
    // included.
    void folhaCongelavel(forms::StringGrid& folha, bool congelada, const std::function<void()>& calcula);
    // The program wrote the sheet's written columns (forms::StringGrid::
    // setWrittenColumns) again: what the user typed there while a "Gravar
    // modificações" let him is gone for good, so that ticking the box again
    // keeps the sheet as it shows and nothing brings the typed value back.
    void esqueceEscritas(const forms::StringGrid& folha);
    // The values kept for a grid in the calculation in hand, for windows
    // that keep their typed values their own way.
    core::Digitados& digitados(const forms::StringGrid& vb) const;

    void Edit1Change();
    void Edit1Exit();
    void Button1Click();

    // The grid keeps its typed values now (see MdataGrid): false only for
    // its first layout in a new calculation, which writes defaults.
    bool guarda(const forms::StringGrid& vb) const;

private:
    // Every kept value back, whole day rows as they were (day grids).
    void restauraLinhas(forms::StringGrid& vb, const std::vector<int>& preenchidas = {});
};

// The window of that name.
TFtd& Ftd(const App& app);

// calc::calculaHR with the typed-value store of each reflection sheet that
// is a window's grid: kept by "Gravar modificações", the sheet shows what
// was typed over it; computed, it forgets it (esqueceEscritas).
void calculaHR(App& app, calc::CalculoHR& c);

}  // namespace calvora
