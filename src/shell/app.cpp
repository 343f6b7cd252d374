#include "shell/app.h"

#include <stdexcept>

#include "overtime/overtime.h"
#include "platform/dialogs.h"
#include "report/reportwindows.h"
#include "shell/caseform.h"
#include "shell/ftd.h"
#include "shell/holidays.h"
#include "shell/legaltables.h"
#include "shell/mainwindow.h"
#include "shell/scratch.h"
#include "shell/smallwindows.h"
#include "taxes/incidence.h"
#include "update/fatualizacao.h"

namespace calvora {

const std::vector<std::string>& App::creationOrder()
{
    static const std::vector<std::string> order = {
        "Form1",      "Ftd",          "INSS",          "Form6",        "FRM_Splash",     "FormEV",
        "Form12",     "F_OPAPrev",    "FVNovas",       "Form_comissoes", "Form_Ferias",  "Form_DecTerc",
        "Form_EquipSal", "Form_DescInd", "Form_PerdasSal", "Form_Peric", "Form_Insal",     "Form_ValeT",
        "Form_VResc", "Form1_INSS",   "FFim",          "F_ISA",        "F_CartM",        "F_preenSem",
        "FTotDir",    "F_PreenDir",   "Finc",          "F_opcoes",     "FIRRF",          "FVDiv",
        "FNVerba",    "FVNovas1",     "FVNovas3",      "FVNovas4",     "FVNovas5",       "FVNovas6",
        "FVNovas7",   "FVNovas8",     "FVNovas9",      "FVNovas10",    "Form8",          "FDemoback",
        "Fcab",       "FManual",      "FADnoturno",    "Fperc",        "FCRGHaveres",    "F_HEs",
        "FHEsemanal", "F_preen",      "Ffgts",         "F_IIJ",        "F_III",          "F_IIE",
        "FReflexHE",  "Fdsrtrab",     "Fdeflacao",     "Fjuros",       "FVNovas2",       "Fopsal",
        "Fopsalan",   "Fopsaliie",    "Fopsaliii",     "Fopsaliij",    "Fopsalisa",      "Fremuneracao",
        "Fsalvar",    "Fturnos",      "Ftitulos2",     "Ftitulos",     "Fmeuresumo",     "FEditor",
        "Ftemp",      "Faviso",       "Fmensagem",     "FopsalNV2",    "FopsalNV3",      "FopsalNV4",
        "FopsalNV5",  "FopsalNV6",    "FopsalNV7",     "FopsalNV8",    "FopsalNV9",      "FopsalNV10",
        "FNCalc",     "Fopsegdes",    "Fatualizacao",  "F_IIIpree",    "Frepetir",       "Fadmdem",
        "Fpreencp",   "Fcontagem",    "Fajuda",
    };
    return order;
}

const std::vector<std::string>& App::calculationWindows()
{
    static const std::vector<std::string> list = {
        "FormEV",    "Form_DecTerc", "Form_Ferias", "Form_VResc", "Form_comissoes", "Form_DescInd",
        "Form_EquipSal", "Form_PerdasSal", "Form_Insal", "Form_Peric", "Form_ValeT", "Form1_INSS",
        "F_CartM",   "FTotDir",   "FIRRF",     "FFim",      "FVNovas",   "FVNovas1",  "FVNovas2",
        "FopsalNV2", "FVNovas3",  "FopsalNV3", "FVNovas4",  "FopsalNV4", "FVNovas5",  "FopsalNV5",
        "FVNovas6",  "FopsalNV6", "FVNovas7",  "FopsalNV7", "FVNovas8",  "FopsalNV8", "FVNovas9",
        "FopsalNV9", "FVNovas10", "FopsalNV10", "FVDiv",    "F_IIJ",     "F_III",     "F_IIE",
        "F_ISA",     "FHEsemanal", "FADnoturno", "Ffgts",   "Fopsalisa", "Fopsal",    "Fopsalan",
        "Fopsaliie", "Fopsaliii", "Fopsaliij", "Fopsegdes",
    };
    return list;
}

App::App(forms::Host* host) : host_(host) {}

App::~App()
{
    // Windows go in the reverse order of their creation.
    while (!windows_.empty()) {
        if (windows_.back()) {
            windows_.back()->FormDestroy();
            if (host_) host_->formDestroyed(*windows_.back());
        }
        windows_.pop_back();
    }
}

std::unique_ptr<forms::Form> App::make(const std::string& name)
{
    if (name == "Form1") return std::make_unique<TForm1>(*this);
    if (name == "Ftd") return std::make_unique<TFtd>(*this);
    if (name == "FRM_Splash") return std::make_unique<TFRM_Splash>(*this);
    if (name == "FormEV") return std::make_unique<TFormEV>(*this);
    if (name == "Form12") return std::make_unique<TForm12>(*this);
    if (name == "F_OPAPrev") return std::make_unique<TF_OPAPrev>(*this);
    if (name == "FFim") return std::make_unique<TFFim>(*this);
    if (name == "Finc") return std::make_unique<TFinc>(*this);
    if (name == "F_opcoes") return std::make_unique<TF_opcoes>(*this);
    if (name == "FDemoback") return std::make_unique<TFDemoback>(*this);
    if (name == "F_HEs") return std::make_unique<TF_HEs>(*this);
    if (name == "Ffgts") return std::make_unique<TFfgts>(*this);
    if (name == "Ftitulos") return std::make_unique<TFtitulos>(*this);
    if (name == "Ftitulos2") return std::make_unique<TFtitulos>(*this, "Ftitulos2");
    if (name == "Fmeuresumo") return std::make_unique<TFmeuresumo>(*this);
    if (name == "Ftemp") return std::make_unique<TFtemp>(*this);
    if (name == "Faviso") return std::make_unique<TFaviso>(*this);
    if (name == "Fmensagem") return std::make_unique<TFmensagem>(*this);
    if (name == "FNCalc") return std::make_unique<TFNCalc>(*this);
    if (name == "Fatualizacao") return std::make_unique<TFatualizacao>(*this);
    if (name == "Fajuda") return std::make_unique<TFajuda>(*this);
    if (name == "Form8") return std::make_unique<TForm8>(*this);
    if (name == "Fsalvar") return std::make_unique<TFsalvar>(*this);
    // Windows whose behaviour comes later exist with their names.
    return std::make_unique<Window>(*this, name);
}

void App::createWindow(const std::string& name)
{
    const auto it = index_.find(name);
    std::size_t slot;
    if (it == index_.end()) {
        slot = windows_.size();
        windows_.emplace_back();
        index_.emplace(name, slot);
    } else {
        slot = it->second;
    }
    windows_[slot] = make(name);
    windows_[slot]->FormCreate();
}

void App::createAll()
{
    for (const std::string& name : creationOrder()) createWindow(name);
}

bool App::created(std::string_view name) const
{
    const auto it = index_.find(name);
    return it != index_.end() && windows_[it->second];
}

forms::Form& App::window(std::string_view name) const
{
    const auto it = index_.find(name);
    if (it == index_.end() || !windows_[it->second])
        throw std::logic_error("window not created: " + std::string(name));
    return *windows_[it->second];
}

std::vector<forms::Form*> App::windows() const
{
    std::vector<forms::Form*> out;
    for (const auto& w : windows_)
        if (w) out.push_back(w.get());
    return out;
}

void App::destroyWindow(const std::string& name)
{
    const auto it = index_.find(name);
    if (it == index_.end() || !windows_[it->second]) return;
    std::unique_ptr<forms::Form>& w = windows_[it->second];
    w->hide();
    w->FormDestroy();
    if (host_) host_->formDestroyed(*w);
    // A handler of this very window may still be running: free it when the
    // outermost command ends.
    if (runDepth_ > 0)
        graveyard_.push_back(std::move(w));
    else
        w.reset();
}

void App::recreateWindow(std::string_view name)
{
    const std::string n(name);
    destroyWindow(n);
    createWindow(n);
}

void App::recreateCalculationWindows()
{
    for (const std::string& name : calculationWindows())
        if (created(name)) window(name).close();
    for (const std::string& name : calculationWindows()) recreateWindow(name);
}

void App::run(const std::function<void()>& command)
{
    ++runDepth_;
    try {
        command();
    } catch (...) {
        handleException(std::current_exception());
    }
    if (--runDepth_ == 0) graveyard_.clear();
}

void App::handleException(std::exception_ptr e)
{
    if (errorHandler_) {
        errorHandler_(e);
        return;
    }
    TFatualizacao::ManipulaExcecoes(e);
}

TForm1& App::Form1() const { return get<TForm1>("Form1"); }
TFtd& App::Ftd() const { return get<TFtd>("Ftd"); }
TFRM_Splash& App::FRM_Splash() const { return get<TFRM_Splash>("FRM_Splash"); }
TFormEV& App::FormEV() const { return get<TFormEV>("FormEV"); }
TForm12& App::Form12() const { return get<TForm12>("Form12"); }
TFtemp& App::Ftemp() const { return get<TFtemp>("Ftemp"); }
TFDemoback& App::FDemoback() const { return get<TFDemoback>("FDemoback"); }
TFaviso& App::Faviso() const { return get<TFaviso>("Faviso"); }
TFmensagem& App::Fmensagem() const { return get<TFmensagem>("Fmensagem"); }
TFajuda& App::Fajuda() const { return get<TFajuda>("Fajuda"); }
TFNCalc& App::FNCalc() const { return get<TFNCalc>("FNCalc"); }
TF_HEs& App::F_HEs() const { return get<TF_HEs>("F_HEs"); }
TF_opcoes& App::F_opcoes() const { return get<TF_opcoes>("F_opcoes"); }
TFinc& App::Finc() const { return get<TFinc>("Finc"); }
TFfgts& App::Ffgts() const { return get<TFfgts>("Ffgts"); }
TFFim& App::FFim() const { return get<TFFim>("FFim"); }
TFmeuresumo& App::Fmeuresumo() const { return get<TFmeuresumo>("Fmeuresumo"); }
TFtitulos& App::Ftitulos() const { return get<TFtitulos>("Ftitulos"); }
TFatualizacao& App::Fatualizacao() const { return get<TFatualizacao>("Fatualizacao"); }
TForm8& App::Form8() const { return get<TForm8>("Form8"); }

}  // namespace calvora
