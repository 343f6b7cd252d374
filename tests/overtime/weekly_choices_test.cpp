// The weekly window's choices tried and taken back as a user takes them
// back: a mode of 30 or 26 weekly hours or the hour bank, the rest days
// without a weekly rest or from the table, the rule of 7,33 hours a day,
// and the weekly cap the daily-limits question ticks. What the choice
// forced comes back, and the same week owes the same hours.
#include <gtest/gtest.h>

#include <map>

#include "shell/keptstate.h"
#include "shell/mainwindow.h"
#include "weekly_fixture.h"

namespace {

bool dentroDe(const forms::Component& c, const forms::Component& recipiente)
{
    for (const forms::Component* p = c.parent(); p; p = p->parent())
        if (p == &recipiente) return true;
    return false;
}

}  // namespace

class SemanalEscolhas : public Semanal {
protected:
    // Every option of the option pages as the user sees it: caption, value,
    // enabled, shown. "Digitar acordo de horas menor que 26" is left out: it
    // is typed under the 26-hour mode and stays for when it is chosen again.
    std::map<std::string, std::string> opcoes()
    {
        std::map<std::string, std::string> out;
        for (forms::Component* c : w().components()) {
            if (!dentroDe(*c, w().PageControl2) || c == &w().Edig26) continue;
            std::string valor;
            if (auto* e = dynamic_cast<forms::Edit*>(c))
                valor = e->text();
            else if (auto* b = dynamic_cast<forms::CheckBox*>(c))
                valor = b->checked() ? "marcado" : "";
            else if (auto* r = dynamic_cast<forms::RadioButton*>(c))
                valor = r->checked() ? "marcado" : "";
            else if (!dynamic_cast<forms::Label*>(c))
                continue;
            out[c->name()] = c->caption() + " | " + valor + (c->enabled() ? "" : " | desabilitado") +
                             (c->visible() ? "" : " | oculto");
        }
        return out;
    }
    static V diferencas(const std::map<std::string, std::string>& a, const std::map<std::string, std::string>& b)
    {
        V out;
        for (const auto& [nome, antes] : a)
            if (b.at(nome) != antes) out.push_back(nome + ": " + antes + " -> " + b.at(nome));
        return out;
    }
    // Horas "Total Semanal", "Normal Semanal", "Ext. 50%" and "Ext. 100%" of
    // the week.
    V semana()
    {
        const V t = linhaDe(w().SCPonto, "Total Semanal");
        return t.size() > 13 ? V{t[10], t[11], t[12], t[13]} : t;
    }
    void aoInicio()
    {
        for (int i = 0; i < 20 && (pagina() != 0 || opcao() != 0); ++i) anterior();
        ASSERT_EQ((std::pair{pagina(), opcao()}), (std::pair{0, 0}));
    }
    // The week of 07/03/2021: 08:00-12:00 and 13:00-17:30 from Monday to
    // Saturday, 08:00-12:00 on Sunday.
    void semanaDe51Horas()
    {
        for (const char* d : {"08/03/2021", "09/03/2021", "10/03/2021", "11/03/2021", "12/03/2021", "13/03/2021"})
            marca(d, {"08:00", "12:00", "13:00", "17:30"});
        marca("07/03/2021", {"08:00", "12:00"});
    }
};

// 51 hours worked in a week of 44 weekly hours: 7,00 hours at 50 %. A mode
// of 30 weekly hours tried and taken back left 30 in "Total de horas
// semanais" and 30 - 51 = 21,00 hours were owed; it also left the rule "30
// hs semanais", the weekly cap and the proportional week it had ticked.
TEST_F(SemanalEscolhas, AModeTriedAndTakenBackOwesTheWeekOfTheModeChosen)
{
    caso();
    TFHEsemanal& s = w();
    aoCartao();
    semanaDe51Horas();
    proximo();
    ASSERT_EQ(semana(), (V{"44,00", "51,00", "7,00", "0,00"}));
    const auto antes = opcoes();

    struct Tentativa {
        const char* nome;
        forms::RadioButton& modo;
        const char* acordo;  // "Digitar acordo de horas menor que 26"
        int paginas;         // "&Próximo" pressed under it, at most up to the card
    };
    const Tentativa tentativas[] = {
        {"30 horas, até o divisor", s.R30, "", 2},
        {"30 horas, até o cartão", s.R30, "", 20},
        {"26 horas, acordo de 20, até o cartão", s.R26, "20", 20},
        {"banco de horas, até os períodos do banco", s.Cbanco, "", 8},
    };
    for (const Tentativa& t : tentativas) {
        aoInicio();
        click(t.modo);
        if (*t.acordo) digita(s.Edig26, t.acordo);
        for (int i = 0; i < t.paginas && pagina() == 0; ++i) proximo();
        aoInicio();
        click(s.Rdvm);
        aoCartao();
        proximo();
        EXPECT_EQ(s.Ehs.text(), "44") << t.nome;
        EXPECT_EQ(semana(), (V{"44,00", "51,00", "7,00", "0,00"})) << t.nome;
        EXPECT_EQ(diferencas(antes, opcoes()), V{}) << t.nome;
    }
}

TEST_F(SemanalEscolhas, RestDaysLimitsAndTheWeeklyCapComeBackWithTheChoiceThatTookThem)
{
    caso();
    TFHEsemanal& s = w();
    for (int i = 0; i < 3; ++i) proximo();
    ASSERT_EQ(opcao(), 3);
    // The user rests on Saturday, Sunday and the holidays.
    click(s.Csab);
    auto folgas = [&] {
        V out;
        for (forms::CheckBox* c : {&s.Cseg, &s.Cter, &s.Cqua, &s.Cqui, &s.Csex, &s.Csab, &s.Cdom, &s.Cfer, &s.Cndom})
            out.push_back(c->checked() ? c->name() : "");
        return out;
    };
    const V dias = folgas();
    ASSERT_EQ(dias, (V{"", "", "", "", "", "Csab", "Cdom", "Cfer", ""}));
    // Without a weekly rest, or with the table's, and back (the table used to
    // give back Saturday, Sunday and holidays whatever the user had); the
    // table ticked over "Desconsiderar dia de folga semanal" gives that back.
    for (const std::vector<forms::CheckBox*>& opcoes :
         {std::vector{&s.Cndom}, std::vector{&s.Cdsrtab}, std::vector{&s.Cndom, &s.Cdsrtab}}) {
        for (forms::CheckBox* o : opcoes) click(*o);
        EXPECT_FALSE(s.Csab.checked() || s.Cdom.checked()) << opcoes.back()->name();
        for (auto o = opcoes.rbegin(); o != opcoes.rend(); ++o) {
            click(**o);
            if (*o == &s.Cdsrtab && opcoes.size() == 2) {
                EXPECT_TRUE(s.Cndom.checked());
                EXPECT_FALSE(s.Csab.checked() || s.Csab.enabled());
            }
        }
        EXPECT_EQ(folgas(), dias) << opcoes.back()->name();
        EXPECT_TRUE(s.Csab.enabled());
    }

    // 7,33 hours a day fills the daily limits; another rule gives back the
    // limits typed and the rule's own "Zerar hs negativas".
    proximo();
    proximo();
    ASSERT_EQ(opcao(), 5);
    digita(s.Eseg, "09:00");
    click(s.Ccomp844);
    ASSERT_TRUE(s.Ccomp844.checked());
    click(s.R733);
    EXPECT_EQ((V{s.Eseg.text(), s.Esab.text()}), (V{"07:20", "07:20"}));
    EXPECT_FALSE(s.Ccomp844.checked());
    click(s.R844);
    EXPECT_EQ((V{s.Eseg.text(), s.Esab.text()}), (V{"09:00", "04:00"}));
    EXPECT_TRUE(s.Ccomp844.checked() && s.Ccomp844.enabled());

    digita(s.Eseg, "08:00");

    // "Sim" to limits of 52 hours in a week of 44 ticks the weekly cap the
    // user had unticked; with the limits within the weekly hours again it is
    // given back unticked. Ticked again by the user's own hand, it is his
    // and stays.
    click(s.Clim44);
    ASSERT_FALSE(s.Clim44.checked());
    // From the daily limits to the card, and back to the weekly settings.
    auto aoCartaoCom = [&](const char* domingo, bool pergunta) {
        digita(s.Edom, domingo);
        dialogs.shown.clear();
        if (pergunta) dialogs.answer(plat::mrYes);
        proximo();
        proximo();
        ASSERT_EQ(pagina(), 1);
        anterior();
    };
    aoCartaoCom("08:00", true);
    EXPECT_EQ(dialogs.texts(),
              (V{"O limite de jornada diária foi configurado para 52,00 hs, deseja limitar no cálculo semanal para 44 hs?",
                 "A opção: \"O limite semanal não ultrapassará as 44 hs\" foi marcada."}));
    EXPECT_TRUE(s.Clim44.checked());
    anterior();
    aoCartaoCom("00:00", false);
    EXPECT_EQ(dialogs.texts(), V{});
    EXPECT_FALSE(s.Clim44.checked());

    anterior();
    aoCartaoCom("08:00", true);
    click(s.Clim44);
    click(s.Clim44);
    anterior();
    aoCartaoCom("00:00", false);
    EXPECT_TRUE(s.Clim44.checked());
}

// A calculation opened from its file holds what its own choices forced,
// and nothing the clicks its read fires force. Saved under 30 weekly hours
// with the proportional week that mode ticks, opened, and switched to the
// first mode: the switch gives back the week as it stood before the 30
// hours, as it does without leaving the calculation. A file written before
// what a choice forces was kept holds nothing forced: it keeps the
// proportional week as saved (the read had recorded the box's design value
// as the user's, and the switch unticked it).
TEST_F(SemanalEscolhas, AnOpenedCalculationGivesBackOnlyWhatItsChoicesForced)
{
    caso();
    TFHEsemanal& s = w();
    const bool antes = s.Cprop.checked();
    click(s.R30);
    for (int i = 0; i < 5; ++i) proximo();
    ASSERT_TRUE(s.Cprop.checked());
    ASSERT_NE(antes, s.Cprop.checked());
    click(*s.findComponent("BFechar"));
    const std::string caminho = Form1(*app).workingFile();
    const std::string salvo = testutil::readBytes(caminho);
    const std::size_t secao = salvo.find("[" + std::string(kSecaoGuardada) + "]");
    ASSERT_NE(secao, std::string::npos);
    for (const bool antigo : {true, false}) {
        SCOPED_TRACE(antigo ? "a file without what its choices forced" : "the file as saved");
        start();
        testutil::writeBytes(caminho, antigo ? salvo.substr(0, secao) : salvo);
        fileDialogs.answer(caminho);
        click(Form1(*app).SpeedButton4);
        ASSERT_EQ(app->session().comeco, "0");
        mostra();
        TFHEsemanal& aberta = w();
        ASSERT_TRUE(aberta.R30.checked() && aberta.Cprop.checked());
        click(aberta.Rdvm);
        EXPECT_EQ(aberta.Cprop.checked(), antigo ? true : antes);
    }
}
