#pragma once
// The application object: creates every window once, in the start-up order,
// main window first; re-creates the calculation windows for each new or
// opened calculation; and lets windows reach each other by name. Never keep
// a pointer to a window that can be re-created: ask the application again.
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/form.h"

namespace calvora {

class Window;
class TForm1;
class TFtd;
class TFRM_Splash;
class TFDemoback;
class TFaviso;
class TFmensagem;
class TFajuda;
class TFNCalc;
class TFormEV;
class TForm12;
class TFtemp;
class TF_HEs;
class TF_opcoes;
class TFinc;
class TFfgts;
class TFFim;
class TFmeuresumo;
class TFtitulos;
class TFatualizacao;
class TForm8;

class App {
public:
    explicit App(forms::Host* host = nullptr);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The 93 windows in the order the program creates them.
    static const std::vector<std::string>& creationOrder();
    // The 51 windows made anew for every new or opened calculation.
    static const std::vector<std::string>& calculationWindows();

    // Creates every window, in order, each running its creation step.
    void createAll();
    bool created(std::string_view name) const;
    forms::Form& window(std::string_view name) const;
    template <class T>
    T& get(std::string_view name) const
    {
        return dynamic_cast<T&>(window(name));
    }
    std::vector<forms::Form*> windows() const;

    // Closes the calculation windows, then destroys and re-creates each in
    // list order. Safe to call from a handler of one of those windows: the
    // old objects are freed only when the outermost command ends.
    void recreateCalculationWindows();
    void recreateWindow(std::string_view name);

    // Runs a command as the event loop would: any error reaches the
    // application-wide handler and the program goes on.
    void run(const std::function<void()>& command);
    void handleException(std::exception_ptr e);
    void setErrorHandler(std::function<void(std::exception_ptr)> h) { errorHandler_ = std::move(h); }

    forms::Host* host() const { return host_; }
    std::vector<std::string> arguments;

    TForm1& Form1() const;
    TFtd& Ftd() const;
    TFRM_Splash& FRM_Splash() const;
    TFormEV& FormEV() const;
    TForm12& Form12() const;
    TFtemp& Ftemp() const;
    TFDemoback& FDemoback() const;
    TFaviso& Faviso() const;
    TFmensagem& Fmensagem() const;
    TFajuda& Fajuda() const;
    TFNCalc& FNCalc() const;
    TF_HEs& F_HEs() const;
    TF_opcoes& F_opcoes() const;
    TFinc& Finc() const;
    TFfgts& Ffgts() const;
    TFFim& FFim() const;
    TFmeuresumo& Fmeuresumo() const;
    TFtitulos& Ftitulos() const;
    TFatualizacao& Fatualizacao() const;
    TForm8& Form8() const;

private:
    std::unique_ptr<forms::Form> make(const std::string& name);
    void createWindow(const std::string& name);
    void destroyWindow(const std::string& name);

    forms::Host* host_;
    std::vector<std::unique_ptr<forms::Form>> windows_;  // creation order
    std::map<std::string, std::size_t, std::less<>> index_;
    std::vector<std::unique_ptr<forms::Form>> graveyard_;
    int runDepth_ = 0;
    std::function<void(std::exception_ptr)> errorHandler_;
};

}  // namespace calvora
