// The case window's forward steps, page by page, and the tables each step
// builds: the salary history's months and the month list, the corrected and
// printable histories, the day grid, the vacation months, the incidence
// titles of the user-defined items and the first pages of the claim windows.
#include "calc/case_grids.h"
#include "core/atualizacao.h"
#include "core/datetext.h"
#include "core/errors.h"
#include "core/fileio.h"
#include "core/gridfile.h"
#include "core/numtext.h"
#include "core/sheetrows.h"
#include "core/text.h"
#include "core/typedkeep.h"
#include "core/typedvalue.h"
#include "forms/typedcheck.h"
#include "platform/dialogs.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/ftd.h"
#include "shell/holidays.h"
#include "shell/legaltables.h"
#include "shell/mainwindow.h"
#include "shell/scratch.h"
#include "shell/session.h"

namespace calvora {

namespace {

bool vazio(const forms::Edit& e) { return core::trim(e.text()).empty(); }

// The month key "mm/yyyy" of a date edit's text.
std::string mesDaData(const forms::Edit& e) { return core::qs(core::trim(e.text()), 4, 10); }

// The month "yyyymm" of a date text read as a number (0 without digits).
long double anoMes(const std::string& data) { return core::RP(core::qs(data, 7, 10) + core::qs(data, 4, 5)); }

// The page control of another window, when it has one with that page.
void pagina(App& app, const std::string& janela, const char* controle, int page)
{
    if (!app.created(janela)) return;
    auto* pc = dynamic_cast<forms::PageControl*>(app.window(janela).findComponent(controle));
    if (pc && page < pc->pageCount()) pc->setActivePageIndex(page);
}

// The refusal of a step: its message, and the step ends where it stood.
[[noreturn]] void recusa(const std::string& mensagem)
{
    plat::ShowMessage(mensagem);
    throw core::SilentAbort();
}

}  // namespace

void TFormEV::checaItensDoTotal() const
{
    // The items of the list: 0 the 13th salary, 1 the vacation, 2 the
    // termination items, whose sheet holds the other two's rows.
    auto marcado = [this](int k) { return k < Chverbas.count() && Chverbas.checked(k); };
    if (marcado(2) || Chverbas.count() <= 2) return;
    // With another claim ticked, the two lists are the periods its
    // reflections on the 13th salary and the vacation are reckoned over (a
    // claim whose 13th salary and vacation were paid): they reach the total
    // through that claim's reflections. The transport voucher (9), INSS (11)
    // and IRRF (12) reflect on nothing.
    for (int k = 3; k < Chverbas.count(); ++k)
        if (marcado(k) && k != 9 && k != 11 && k != 12) return;
    std::vector<std::string> itens;
    for (int k : {0, 1})
        if (marcado(k)) itens.push_back("\"" + Chverbas.items()[static_cast<std::size_t>(k)] + "\"");
    if (itens.empty()) return;
    const std::string verbas = "\"" + Chverbas.items()[2] + "\"";
    const bool dois = itens.size() == 2;
    const std::string quais = dois ? itens[0] + " e " + itens[1] : itens[0];
    throw core::ComputeError((dois ? "Os itens " + quais + " só entram" : "O item " + quais + " só entra") +
                             " no total pelo demonstrativo de " + verbas + ", que não está marcado: sem ele, " +
                             (dois ? "seus valores ficariam" : "seu valor ficaria") +
                             " fora do cálculo. Marque também " + verbas +
                             " (e desmarque nas suas opções o que não for devido) ou desmarque " + quais + ".");
}

std::vector<std::string> TFormEV::itensMarcados() const
{
    std::vector<std::string> out;
    for (int i = 0; i < C1.count(); ++i)
        if (C1.checked(i)) out.push_back(C1.items()[i]);
    return out;
}

// ---- The press

void TFormEV::verificaPagina()
{
    forms::TabSheet* pagina = PageControl1.activePage();
    if (!pagina) return;
    if (pagina != &TabSheet1) {
        forms::checkTyped(*pagina);
        if (pagina == &TabSheet8) calc::checaMarcasDosDias(Sdsr);
        return;
    }
    // The inner pages "Itens de remuneração " and "Época Própria" only lead
    // on: each answers for its own fields. "Tabelas" leads to the salary
    // history, which reads the dates and options of all three.
    CperiodoClick();
    forms::TabSheet* interna = PageControl2.activePage();
    if (interna && interna != &TabSheet7)
        forms::checkTyped(*interna);
    else
        // A date refused takes the keys on its page, as every refusal of
        // the press does.
        forms::checkTyped(TabSheet1, true);
}

void TFormEV::checaDatasDoCaso()
{
    // A date still blank is asked for by name further on (sbtn7).
    auto data = [](const forms::Edit& e) -> std::optional<core::Date> {
        return core::readDate(*e.valueKind(), core::trim(e.text()), e.valueKind()->name);
    };
    const std::optional<core::Date> adm = data(dtadmissao), dem = data(dtademissao);
    const std::optional<core::Date> atual = data(dtaatual), distribuicao = data(Mdistribuicao);
    // A date refused with another one takes the keys on its page: the
    // admission before the years the program knows, else the dismissal, and
    // "Atualizar até" before the filing.
    try {
        if (adm && dem) calc::checaContrato(*adm, *dem);
    } catch (const core::TypedValueError&) {
        focoNaData(adm->year() < calc::kPrimeiroAnoDoContrato ? dtadmissao : dtademissao);
        throw;
    }
    try {
        if (distribuicao && atual) calc::checaAtualizacao(*distribuicao, *atual);
    } catch (const core::TypedValueError&) {
        focoNaData(dtaatual);
        throw;
    }
    // A limitation date after the dismissal leaves nothing of the contract
    // to claim. The limitation a blank date would give is asked for by name
    // further on (periodoDoCalculo).
    if (!adm || !dem) return;
    std::optional<core::Date> presc;
    if (!Cpresc.checked())
        presc = data(dtapresc);
    else if (distribuicao)
        presc = calc::prescricaoAutomatica(*distribuicao);
    recusaDemissaoAntesDe(*dem, presc && *presc > *adm ? *presc : *adm);
}

void TFormEV::recusaDemissaoAntesDe(core::Date dem, core::Date inicio)
{
    if (!(dem < inicio)) return;
    focoNaData(dtademissao);
    throw core::ComputeError("A data de demissão (" + core::DateToStr(dem) +
                             ") é anterior ao início do período do cálculo (" + core::DateToStr(inicio) + ").");
}

void TFormEV::focoNaData(forms::Edit& data)
{
    forms::showPagesOf(data);
    data.setFocus();
}

void TFormEV::recusaNaData(forms::Edit& data, const std::string& mensagem)
{
    focoNaData(data);
    recusa(mensagem);
}

void TFormEV::BProximoClick()
{
    setActiveControl(nullptr);
    if (escala()) return;
    if (!Cipcae.checked() && !Cinpc.checked() && !Ctr.checked() && !Rsemcor.checked() && !Radc58.checked())
        Ctr.setChecked(true);
    verificaPagina();
    try {
        switch (PageControl1.activePageIndex()) {
        case 0: {
            escalasx = false;
            if (!core::trim(Ead.text()).empty()) Cadm.setCaption(Ead.text());
            if (!core::trim(Edem.text()).empty()) Cdemi.setCaption(Edem.text());
            if (!core::cck(dtadmissao.text())) {
                // A new calculation starts with the user's own titles.
                const core::Grid& meus = componente<forms::StringGrid>(app(), "Ftitulos", "Stitulos");
                core::Grid& fim = componente<forms::StringGrid>(app(), "FFim", "Stitulos");
                core::Grid::Batch batch(fim);
                fim.setRowCount(meus.rowCount());
                fim.setColCount(meus.colCount());
                for (int r = 0; r < meus.rowCount(); ++r) {
                    fim.setCell(0, r, meus.cell(0, r));
                    fim.setCell(1, r, meus.cell(1, r));
                }
            }
            PageControl2.setActivePageIndex(0);
            pagina(app(), "Form_VResc", "PageControl2", 0);
            for (int k = 2; k <= 10; ++k) pagina(app(), "FVNovas" + std::to_string(k), "PageControl2", 0);
            core::Grid& sinc = componente<forms::StringGrid>(app(), "Finc", "Sinc");
            if (sinc.rowCount() > 7 && sinc.cell(0, 7) == "Reflexo da Equiparação Salarial das demais verbas")
                sinc.setCell(0, 7, "Reflexo da Equiparação Salarial nas demais verbas");
            if (vazio(dtadmissao) && vazio(dtademissao) && vazio(dtapresc) && vazio(dtaatual) && vazio(Mdistribuicao) &&
                !REPsim.checked() && !REPnao.checked()) {
                // A file without any of the case's dates: a new blank
                // calculation in its working file, written there as any
                // other. This window is made anew; nothing more here.
                Form1(app()).calculoEmBranco();
                return;
            }
            BAnterior.setEnabled(true);
            const std::pair<forms::Edit*, const char*> tabelas[] = {
                {&EINPC, "14/03/2013"}, {&Eipcae, "01/07/2009"}, {&Epinpcini, "14/03/2013"}, {&Epinpcfim, "01/11/2017"}};
            for (const auto& [e, padrao] : tabelas)
                if (vazio(*e) || e->text() == core::kMascaraData) e->setText(padrao);
            for (forms::Edit* e : {&dtadmissao, &dtademissao, &dtapresc, &dtaatual, &Mdistribuicao})
                if (vazio(*e)) e->setText(core::kMascaraData);
            if (core::trim(CCAPrevio.text()).empty()) {
                CCAPrevio.setText("Último Salário");
                // While the box follows the notice it stays as the notice
                // owes it; otherwise the box of a file read is ticked.
                ++porCodigo_;
                CAvisoPrev.setChecked(!Cavisotipo.checked() || RAPind.checked());
                --porCodigo_;
            }
            if (vazio(EdiasAP)) EdiasAP.setText("30");
            // The notice options older files kept in the severance window.
            if (app().created("Form_VResc")) {
                forms::Form& vresc = app().window("Form_VResc");
                auto* combo = dynamic_cast<forms::ComboBox*>(vresc.findComponent("CCAPrevio"));
                auto* aviso = dynamic_cast<forms::CheckBox*>(vresc.findComponent("CAvisoPrev"));
                auto* dias = dynamic_cast<forms::Edit*>(vresc.findComponent("EdiasAP"));
                if (combo && aviso && !core::trim(combo->text()).empty()) {
                    CCAPrevio.setText(combo->text());
                    ++porCodigo_;
                    CAvisoPrev.setChecked(aviso->checked());
                    --porCodigo_;
                    combo->setText("");
                    aviso->setChecked(false);
                }
                if (dias && !core::trim(dias->text()).empty()) {
                    EdiasAP.setText(dias->text());
                    dias->setText("");
                }
            }
            PageControl2.setActivePageIndex(0);
            PageControl1.setActivePageIndex(1);
            break;
        }
        case 1: paginaOpcoes(); break;
        case 2:
            atualizarIncidencias();
            sbtn3();
            PST1print();
            encher();
            PageControl1.setActivePageIndex(3);
            break;
        case 3:
            checaItensDoTotal();
            dsrcalcx();
            PageControl1.setActivePageIndex(4);
            break;
        case 4: {
            preencheferias();
            const std::string cadverbas = session().dataFile("Cadverbas.ini");
            if (core::fileExists(cadverbas)) {
                const std::vector<std::string> nomes = core::readTextLines(cadverbas, 1 << 20);
                for (int k = 2; k <= 10; ++k) {
                    const std::string janela = "FVNovas" + std::to_string(k);
                    if (!app().created(janela)) continue;
                    if (auto* ev1 = dynamic_cast<forms::ComboBox*>(app().window(janela).findComponent("Ev1")))
                        ev1->setItems(nomes);
                }
            }
            sbtn5();
            app().runSteps("Form_Ferias.contaferias2");
            app().runSteps("Form_DecTerc.contadecter2");
            if (Rsalvadurante.checked()) {
                // The case's own sections are written in place; the sections
                // the claim windows saved stay in the working file.
                BProximo.setEnabled(false);
                salp(*this);
                salp(app().window("F_opcoes"));
                salp(app().window("Finc"));
                BProximo.setEnabled(true);
            }
            vai(0, *this);
            break;
        }
        default: break;
        }
    } catch (const core::SilentAbort&) {
        // A refusal already told the user why.
    }
}

void TFormEV::paginaOpcoes()
{
    CperiodoClick();
    const int interna = PageControl2.activePageIndex();
    if (interna < 2) {
        if (PageControl2.activePage() == &TabSheet5) {
            // The dates are refused on the page they are typed on, before
            // anything (the notice's days by the law) is read from them.
            checaDatasDoCaso();
            avisoDaLei();
            confirmaDiasDoAviso();
        }
        PageControl2.setActivePageIndex(interna + 1);
        return;
    }
    // Every refusal of the press comes before its first change: a press
    // refused leaves the correction table, the salary history and the day
    // grid's marks as they were, to be walked again once the date is right.
    checaDatasDoCaso();
    if (Cperiodo.checked()) {
        if (core::RP(Epinpcini.text()) == 0)
            recusaNaData(Epinpcini,
                         "Digite a data inicial para aplicação do INPC/IPCA-E na tabela de correção monetária");
        if (core::RP(Epinpcfim.text()) == 0)
            recusaNaData(Epinpcfim,
                         "Digite a data final para aplicação do INPC/IPCA-E na tabela de correção monetária");
        if (anoMes(Epinpcini.text()) < 196703)
            recusaNaData(Epinpcini, "A data inicial para aplicação do INPC/IPCA-E na tabela de correção monetária "
                                    "deve ser posterior a 03/1967");
        if (!Cipcae.checked() && !Cinpc.checked())
            recusa("Escolha uma das opções para cálculo \"Aplicar IPCA-E na tabela baseada na TR a partir de:\" "
                   "OU \"Aplicar o INPC na tabela baseada em TR desde: \"");
        const core::Date ini = lerData(Epinpcini, "data inicial do período do INPC/IPCA-E");
        const core::Date fim = lerData(Epinpcfim, "data final do período do INPC/IPCA-E");
        if (fim < ini)
            recusaNaData(Epinpcfim, "A data final para aplicação do INPC/IPCA-E na tabela de correção monetária é "
                                    "anterior à data inicial (" + core::DateToStr(fim) + " antes de " +
                                    core::DateToStr(ini) + ")");
    }
    const EscolhaDeCorrecao correcao = escolhaDeCorrecao();
    checaDatasExigidas();
    periodoDoCalculo();
    try {
        aplicarCorrecao(correcao);
    } catch (const core::ComputeError&) {
        // The index lacks a month the dates ask for: the date that asked
        // for it takes the keys.
        if (correcao.indice) focoNaData(Cperiodo.checked() ? Epinpcfim : Cinpc.checked() ? EINPC : Eipcae);
        throw;
    }
    conferirMetodoJudicial();
    sbtn7();
    sbtn1();
    PageControl1.setActivePageIndex(2);
}

void TFormEV::confirmaDiasDoAviso()
{
    // Lei 12.506/2011 art. 1 sole paragraph: 30 days and 3 more a year of
    // service, up to 90. A collective agreement may grant more, so more is
    // asked about, not refused; the notice computed and the notice paid in
    // lieu (its projection, CLT art. 487 § 1) read the days.
    constexpr int kDiasDaLei = 90;
    if (!CAvisoPrev.checked() && !RAPind.checked()) return;
    const int dias = diasDoAviso();
    if (dias <= kDiasDaLei) return;
    const std::string d = std::to_string(dias);
    if (plat::MessageDlgDefault("O aviso prévio de " + d + " dias passa dos 90 dias da Lei 12.506/2011. Confirma os " +
                                    d + " dias, concedidos por acordo ou convenção coletiva?",
                                plat::MsgType::Confirmation, plat::mbYes | plat::mbNo, 0, plat::mrNo) != plat::mrYes) {
        EdiasAP.setFocus();
        throw core::SilentAbort();
    }
}

TFormEV::EscolhaDeCorrecao TFormEV::escolhaDeCorrecao()
{
    EscolhaDeCorrecao e;
    TForm12& tabelas = Form12(app());
    e.semCorrecao = Rsemcor.checked();
    if (!Cinpc.checked() && !Cipcae.checked()) return e;
    const bool inpc = Cinpc.checked();
    e.indice = inpc ? &tabelas.Sinpc : &tabelas.Sipcae;
    e.nome = inpc ? "do INPC" : "do IPCA-E";
    if (Cperiodo.checked()) {
        e.de = mesDaData(Epinpcini);
        e.ate = mesDaData(Epinpcfim);
        return e;
    }
    forms::Edit& desde = inpc ? EINPC : Eipcae;
    if (inpc) {
        if (anoMes(EINPC.text()) == 0)
            recusaNaData(EINPC, "Digite a data inicial para aplicação do INPC na tabela de correção monetária");
        if (anoMes(EINPC.text()) < 199102)
            recusaNaData(EINPC, "A data inicial para aplicação do INPC na tabela de correção monetária deve ser "
                                "posterior a 01/1991");
    } else {
        if (anoMes(Eipcae.text()) == 0)
            recusaNaData(Eipcae, "Digite a data inicial para aplicação do IPCA-E na tabela de correção monetária");
        if (anoMes(Eipcae.text()) < 199202)
            recusaNaData(Eipcae, "A data inicial para aplicação do IPCA-E na tabela de correção monetária deve ser "
                                 "posterior a 02/1992");
    }
    e.de = mesDaData(desde);
    // "The rest of the table" goes as far as the update date (later months
    // correct nothing), or as far as the index has rates when its table ends
    // first: an index is published a month or more late, and a case updated
    // to today still takes every rate there is.
    core::Date atual;
    const bool temAtual = core::TryStrToDate(core::trim(dtaatual.text()), atual);
    e.ateOMes = temAtual ? mesDaData(dtaatual) : std::string();
    e.ate = calc::ateDoIndice(*e.indice, *e.ateOMes);
    return e;
}

void TFormEV::aplicarCorrecao(const EscolhaDeCorrecao& escolha)
{
    TForm12& tabelas = Form12(app());
    // Each overlay starts from the TR table whole: nothing of an earlier
    // choice stays outside the new range.
    if (escolha.indice)
        tabelas.carregarTabelaTR(*escolha.indice, escolha.nome, escolha.de, escolha.ate);
    else if (escolha.semCorrecao)
        tabelas.carregarSemCorrecao();
    else
        tabelas.carregarTabelaTR();
    correcaoAplicada_ = escolha;
}

void TFormEV::reaplicarCorrecao()
{
    if (!correcaoAplicada_) return;
    EscolhaDeCorrecao escolha = *correcaoAplicada_;
    // An index published since reaches as far as the case asked for.
    if (escolha.indice && escolha.ateOMes) escolha.ate = calc::ateDoIndice(*escolha.indice, *escolha.ateOMes);
    aplicarCorrecao(escolha);
}

void TFormEV::conferirMetodoJudicial()
{
    if (!metodoJudicial()) return;
    const core::Date atual = dataAtual();
    const core::Date vencimento =
        core::vencimentoDaChave(core::FormatDate("mm/yyyy", inicioDoPeriodo()), epocaPropria());
    const core::TabelasJudiciais tabelas = Form12(app()).tabelasJudiciais();
    try {
        core::atualizacaoJudicial(tabelas, vencimento, atual, distribuicao());
    } catch (const core::ComputeError& e) {
        std::string mensagem = "A correção e os juros (IPCA-E + TR / SELIC / IPCA + taxa legal) não podem ser "
                               "calculados até " + core::DateToStr(atual) + ": " + e.what();
        // How far the tables installed go, so that the date can be typed
        // again at once when the tables cannot be updated now.
        if (const auto ultimo = core::ultimoDiaAtualizavel(tabelas, vencimento, distribuicao(), atual))
            mensagem += " Com as tabelas instaladas, \"Atualizar até\" pode ir até " + core::DateToStr(*ultimo) + ".";
        focoNaData(dtaatual);
        throw core::ComputeError(mensagem);
    }
}

std::string TFormEV::indiceTerminaEm() const
{
    if (Cperiodo.checked() || (!Cinpc.checked() && !Cipcae.checked())) return {};
    core::Date atual;
    if (!core::TryStrToDate(core::trim(dtaatual.text()), atual)) return {};
    const TForm12& tabelas = Form12(app());
    const std::string mes = mesDaData(dtaatual);
    const std::string ate = calc::ateDoIndice(Cinpc.checked() ? tabelas.Sinpc : tabelas.Sipcae, mes);
    return ate == mes ? std::string() : ate;
}

void TFormEV::checaDatasExigidas()
{
    const std::pair<const forms::Edit*, const char*> datas[] = {{&dtadmissao, "Digite a data de admissão"},
                                                                 {&dtademissao, "Digite a data de demissão"},
                                                                 {&dtaatual, "Digite a data para atualização"},
                                                                 {&Mdistribuicao, "Digite a data da distribuição"}};
    for (const auto& [e, mensagem] : datas)
        if (!core::cck(e->text())) {
            focoNaData(const_cast<forms::Edit&>(*e));
            recusa(mensagem);
        }
}

void TFormEV::sbtn7()
{
    checaDatasExigidas();
    Ftd(app()).digitados(ST1).guarda(ST1);
}

std::pair<core::Date, core::Date> TFormEV::periodoDoCalculo()
{
    // Every date first: nothing changes when one does not read, or when
    // the dates do not make a contract the grids can lay out.
    const core::Date adm = admissao();
    const core::Date dem = demissao();
    calc::checaContrato(adm, dem);
    calc::checaAtualizacao(lerData(Mdistribuicao, "data da distribuição"), dataAtual());
    if (!Cpresc.checked() && !core::cck(dtapresc.text())) {
        focoNaData(dtapresc);
        throw core::ComputeError("Digite a data da prescrição ou marque \"Prescrição automática\".");
    }
    const core::Date inicio = inicioDoPeriodo();
    recusaDemissaoAntesDe(dem, inicio);
    return {inicio, dem};
}

void TFormEV::sbtn1()
{
    const auto [inicio, dem] = periodoDoCalculo();
    if (const std::optional<core::Date> presc = prescricao(); presc && Cpresc.checked())
        forcados().setText("FormEV.Cpresc", dtapresc, core::DateToStr(*presc));
    TFtemp& temp = Ftemp(app());
    calc::montaMeses(ST1, temp.SSalInd, itensMarcados(), inicio, dem, Ftd(app()).digitados(ST1));
}

void TFormEV::sbtn3()
{
    const std::string atual = core::DateToStr(dataAtual());
    TForm12& tabelas = Form12(app());
    TFtemp& temp = Ftemp(app());
    calc::montaHistoricoCorrigido(ST1, temp.sprinEV, temp.SSalInd,
                                  [&](const std::string& mes) { return tabelas.dvein(mes, atual); });
}

void TFormEV::PST1print()
{
    TFtemp& temp = Ftemp(app());
    calc::montaHistoricoImpresso(temp.sprinEV, temp.ST1print, ST1.colCount(), admissao(), demissao());
}

void TFormEV::atualizarIncidencias()
{
    const std::string opcoes = session().dataFile("opcoes.dat");
    if (!core::fileExists(opcoes)) return;
    core::Grid& sinc = componente<forms::StringGrid>(app(), "Finc", "Sinc");
    core::Grid& temp = componente<forms::StringGrid>(app(), "Finc", "Sinctemp");
    core::MdataGrid(sinc, temp);
    core::LFFexact(opcoes, sinc);
    // The calculation's own rows, found by their titles, come back whole:
    // the n-th row of a title (the rows without one) the n-th.
    core::Grid::Batch batch(sinc);
    auto linhaDe = [](const core::Grid& g, const std::string& titulo) {
        for (int r = 1; r < g.rowCount(); ++r)
            if (g.cell(0, r) == titulo) return r;
        return -1;
    };
    const std::vector<int> doCalculo = core::linhasPorChave(temp, sinc);
    for (int k = 1; k < sinc.rowCount(); ++k) {
        const int r = doCalculo[static_cast<std::size_t>(k)];
        if (r < 0) continue;
        for (int c = 0; c < sinc.colCount(); ++c) sinc.setCell(c, k, temp.cell(c, r));
    }
    // The user-defined items follow "Vale Transporte" by position: their
    // titles are the calculation's renamings.
    const int v = linhaDe(temp, "Vale Transporte");
    const int w = linhaDe(sinc, "Vale Transporte");
    if (v >= 0 && w >= 0)
        for (int i = 7; i <= 34; ++i) {
            if (v + i >= temp.rowCount() || w + i >= sinc.rowCount()) break;
            for (int c = 0; c < sinc.colCount(); ++c) sinc.setCell(c, w + i, temp.cell(c, v + i));
        }
    // A user table saved before some claims had rows lacks them: they come
    // back at the end, with the calculation's own flags.
    app().runSteps("Finc.completarTitulos");
}

void TFormEV::nomearItens()
{
    for (int k = 16; k <= 24 && k < Chverbas.count(); ++k) {
        if (!Chverbas.checked(k)) continue;
        const std::string janela = "FVNovas" + std::to_string(k - 14);
        if (!app().created(janela)) continue;
        // A window that holds no name (a file without its section) leaves
        // the item its name.
        if (auto* ev1 = dynamic_cast<forms::ComboBox*>(app().window(janela).findComponent("Ev1")))
            if (!core::trim(ev1->text()).empty()) Chverbas.setItemText(k, ev1->text());
    }
}

void TFormEV::encher()
{
    nomearItens();
    forms::StringGrid& sinc = componente<forms::StringGrid>(app(), "Finc", "Sinc");
    int linha = 41;
    for (int r = 1; r < sinc.rowCount(); ++r)
        if (sinc.cell(0, r) == "Vale Transporte") {
            linha = r + 7;
            break;
        }
    // Every user-defined item ticked names its three incidence rows (one
    // taken back gave them back the names they had).
    core::Grid::Batch batch(sinc);
    for (int k = 16; k <= 24 && k < Chverbas.count(); ++k, linha += 3) {
        if (!Chverbas.checked(k)) continue;
        const std::string escolha = escolhaDoItem(k);
        const std::string& texto = Chverbas.items()[k];
        forcados().setCell(escolha, sinc, 0, linha, texto);
        forcados().setCell(escolha, sinc, 0, linha + 1, "REFLEXO - " + texto + " NAS DEMAIS VERBAS");
        forcados().setCell(escolha, sinc, 0, linha + 2, "REFLEXO - " + texto + " NOS DSRs");
    }
}

void TFormEV::primpag()
{
    const std::pair<const char*, int> paginas[] = {
        {"Form_DecTerc", 1}, {"Form_Ferias", 1},  {"Form_VResc", 0}, {"Form_comissoes", 0}, {"Form_DescInd", 1},
        {"Form_EquipSal", 0}, {"Form_PerdasSal", 0}, {"Form_Insal", 0}, {"Form_Peric", 0},     {"Form_ValeT", 0},
        {"F_HEs", 0},        {"Form1_INSS", 0},   {"F_CartM", 0}};
    for (const auto& [janela, page] : paginas) pagina(app(), janela, "PageControl1", page);
}

void TFormEV::sbtn5()
{
    primpag();
    if (Chverbas.count() <= 11 || !Chverbas.checked(11)) return;
    forms::Form& inss = app().window("Form1_INSS");
    auto* dec = dynamic_cast<forms::StringGrid*>(inss.findComponent("Sprin_decterc"));
    auto* fer = dynamic_cast<forms::StringGrid*>(inss.findComponent("Sprin_ferias"));
    auto* sprin = dynamic_cast<forms::StringGrid*>(inss.findComponent("Sprin"));
    if (!dec || !fer || !sprin) return;
    const core::Grid& meses = Ftemp(app()).SSalInd;
    const int linhas = dec->rowCount();
    const int colunas = dec->colCount();
    for (forms::StringGrid* g : {dec, fer, sprin}) {
        core::Grid::Batch batch(*g);
        for (int r = 1; r < linhas && r < g->rowCount(); ++r) {
            g->setCell(0, r, meses.cell(0, r));
            for (int c = 1; c < colunas && c < g->colCount(); ++c) g->setCell(c, r, "0");
        }
    }
}

// ---- Rest days and vacation months

void TFormEV::dsrcalcx()
{
    const core::Date inicio = inicioDoPeriodo();
    const core::Date fim = demissao();
    TFtemp& temp = Ftemp(app());
    // Sundays and holidays are rest days in every new layout; what the user
    // marked or typed comes back over them below.
    calc::montaDias(temp.Sdsr1, inicio, fim, Form8(app()).ajustes());
    TFtd& ftd = Ftd(app());
    // With "Gravar modificações" ticked (any click on the grid ticks it), or
    // a mark or paid value only the user puts there, the days still in the
    // span get back what they held, by their day when the span moved.
    const bool guarda = Cminha.checked() || calc::temValoresDigitados(Sdsr);
    // The marks and paid values only: the weekday column is the calendar's,
    // so a holiday unticked shows its weekday again and is no rest day.
    std::map<std::string, std::string> semanaAntes;
    if (guarda) {
        ftd.MdataGrid(Sdsr, temp.Sdrx, {.de = 2});
        for (int r = 1; r < Sdsr.rowCount(); ++r) semanaAntes[Sdsr.cell(0, r)] = Sdsr.cell(1, r);
    }
    {
        core::Grid::Batch batch(Sdsr);
        Sdsr.setColCount(6);
        Sdsr.setRowCount(temp.Sdsr1.rowCount());
        for (int r = 0; r < temp.Sdsr1.rowCount(); ++r)
            for (int c = 0; c < 6; ++c) Sdsr.setCell(c, r, temp.Sdsr1.cell(c, r));
    }
    // The marks and the paid value the layout wrote are the calendar's: a
    // mark only the calendar gave a day (a holiday since taken off) is not
    // put back over what the calendar gives it now.
    if (guarda) {
        ftd.MdataGridposdsr(Sdsr, temp.Sdrx, {2, 3, 4, 5});
        // A day whose kind the holidays changed since (one ticked in
        // "Feriados" while the grid was put away, or before "Refazer") is
        // marked as its new kind asks, not as its old one was.
        diasSeguemOCalendario(semanaAntes);
    } else {
        ftd.disposta(Sdsr, {2, 3, 4, 5});
    }
}

void TFormEV::diasSeguemOCalendario(const std::map<std::string, std::string>& semanaAntes)
{
    // Each day's marks before the calendar speaks, by its day.
    std::map<std::string, std::pair<std::string, std::string>> marcasAntes;
    for (int r = 1; r < Sdsr.rowCount(); ++r) marcasAntes[Sdsr.cell(0, r)] = {Sdsr.cell(4, r), Sdsr.cell(5, r)};
    calc::diasSeguemOCalendario(Sdsr, semanaAntes, session().calculo.marcasDosDias);
    // The marks the calendar changed are the program's, as a layout's are:
    // never taken for the user's typing and put back over the calendar once
    // the holiday is taken back. The values kept for the grid follow them,
    // as a snapshot taken now would: a holiday taken back leaves the kept
    // marks as they were, and a later layout gives none of the interim ones
    // back.
    core::Digitados& guardados = Ftd(app()).digitados(Sdsr);
    core::Grid mudadas(Sdsr.colCount(), 1, 0, 1);
    for (int c = 0; c < Sdsr.colCount(); ++c) mudadas.setCell(c, 0, Sdsr.cell(c, 0));
    for (int r = 1; r < Sdsr.rowCount(); ++r) {
        const auto& [dsr, escala] = marcasAntes[Sdsr.cell(0, r)];
        const bool mudouDsr = Sdsr.cell(4, r) != dsr;
        const bool mudouEscala = Sdsr.cell(5, r) != escala;
        if (!mudouDsr && !mudouEscala) continue;
        if (mudouDsr) guardados.preenchidaAgora(Sdsr, 4, r);
        if (mudouEscala) guardados.preenchidaAgora(Sdsr, 5, r);
        const int linha = mudadas.rowCount();
        mudadas.setRowCount(linha + 1);
        for (int c = 0; c < Sdsr.colCount(); ++c) mudadas.setCell(c, linha, Sdsr.cell(c, r));
    }
    if (!guardados.vazio() && mudadas.rowCount() > 1) guardados.guarda(mudadas, {.de = 4, .ate = 5});
}

void TFormEV::feriadosMudaram()
{
    if (Sdsr.rowCount() < 2 || !core::cck(Sdsr.cell(0, 1))) return;
    const std::map<std::string, std::string> semanaAntes = Form8(app()).segueOCalendario(Sdsr);
    if (!semanaAntes.empty()) diasSeguemOCalendario(semanaAntes);
}

void TFormEV::preencheferias() { calc::montaFerias(Sferias, ST1); }

void TFormEV::marcaferias()
{
    if (!Cmesferias.checked()) return;
    calc::marcaFerias(Ftemp(app()).ST1print, Sferias, ST1.colCount());
}

void TFormEV::dsrcalcxpos()
{
    auto& percentual = componente<forms::Edit>(app(), "FFim", "Epercentual");
    if (!core::cck(percentual.text())) percentual.setText("8,00");
    calc::OpcoesIndenizacao o;
    o.dobro = !Cndobro.checked();
    o.fgts = Cfgts.checked();
    o.inss = Cinss.checked();
    o.irrf = Cirrf.checked();
    o.percentualFgts = percentual.text();
    const std::string atual = core::DateToStr(dataAtual());
    TForm12& tabelas = Form12(app());
    TFtemp& temp = Ftemp(app());
    calc::montaIndenizacaoDsr(temp.Sprintx, temp.sprinEV, Sdsr, ST1.colCount(), o,
                              [&](const std::string& mes) { return tabelas.dvein(mes, atual); });
}

void TFormEV::BdtudoClick()
{
    if (plat::MessageDlgDefault("Se escolher SIM ira desmarcar todos os campos, continuar?",
                                plat::MsgType::Confirmation, plat::mbYes | plat::mbNo, 0, plat::mrYes) == plat::mrYes) {
        core::Grid::Batch batch(Sdsr);
        for (int r = 1; r < Sdsr.rowCount(); ++r) {
            Sdsr.setCell(2, r, "Não");
            Sdsr.setCell(4, r, "Não");
        }
    }
    Cminha.setChecked(false);
}

}  // namespace calvora
