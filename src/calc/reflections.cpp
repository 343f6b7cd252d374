#include "calc/reflections.h"

#include <algorithm>
#include <type_traits>
#include <vector>

#include "calc/keyed_values.h"
#include "calc/period_lists.h"
#include "calc/termination.h"
#include "core/gridops.h"
#include "core/numtext.h"
#include "core/text.h"
#include "core/typedvalue.h"

namespace calc {

using core::Grid;
using core::RP;

namespace {

const char* const kTitulos8 =
    "Data#Descrição#Valor#Correção#Resultado#FGTS#Valor Tributável ao INSS#Valor Tributável ao IRFF";
const char* const kTitulos4 = "Data#Descrição#Valor#Valor Pago";
const char* const kTitulos10 =
    "Data#Descrição#Valor#Valor Pago#Total#Correção#Resultado#FGTS#Valor Tributável ao INSS#Valor Tributável ao "
    "IRFF";
constexpr const char* kDobradas = "Férias Dobradas";
constexpr const char* kGozadas = "Férias Gozadas";

// How a doubled vacation and its third are doubled: the product before it
// is written, or the Valor as written (a cent apart at most).
enum class Dobra { Bruta, Escrita };
// The rows a member drops once built.
enum class Descarte {
    Zeros,    // every row whose Valor is exactly "0,00"
    SemData,  // every row without a digit in its Data but the last
    Nenhum,
};

// What sets the members apart, as data. Where the values come from is the
// member itself (Fontes below).
struct Membro {
    bool entrada;         // the 4-column entry grid (else the 8-column reflection grid)
    bool diasDoAviso;     // the notice scaled by the notice days / 30
    Dobra dobra;
    bool dobraExata;      // doubled when the description is exactly "Férias Dobradas" (else begins with it)
    // A taken vacation owes its third only: the monthly claim already owes
    // the month in which it was taken, and that month's pay is the
    // vacation's pay. Claims counted by days or hours, whose vacation
    // months hold none, owe it whole.
    bool gozadaSoTerco;
    Descarte descarte;
    bool semAvisoVazia;   // without the notice the first row stays, empty, and the periods follow it
    // A period's value is the value of one month (its own, or the
    // dismissal's for vacation owed then), not a mean of its months.
    bool valorDoMes;
};

const Membro& membro(Reflexo r)
{
    // A notice paid in lieu is the pay of its days (Lei 12.506/2011, CLT
    // art. 487 § 1), every habitual part of the pay with it: each member's
    // notice is its monthly value x the notice days / 30.
    //                                entrada dias   dobra          exata  gozada descarte          vazia  mês
    static const Membro kVCom{false, true, Dobra::Bruta, false, true, Descarte::Zeros, false, false};
    static const Membro kDsrs{false, true, Dobra::Escrita, true, false, Descarte::Zeros, false, false};
    static const Membro kComissoes{false, true, Dobra::Escrita, true, true, Descarte::Zeros, false, true};
    static const Membro kPremio{true, true, Dobra::Bruta, false, true, Descarte::SemData, true, true};
    static const Membro kEquipSal{true, true, Dobra::Escrita, true, true, Descarte::SemData, true, true};
    static const Membro kNovaVerba{true, true, Dobra::Bruta, false, true, Descarte::Nenhum, false, true};
    switch (r) {
    case Reflexo::VCom: return kVCom;
    case Reflexo::VComdsrs: return kDsrs;
    case Reflexo::VComIns: return kComissoes;
    case Reflexo::Premio: return kPremio;
    case Reflexo::EquipSal: return kEquipSal;
    case Reflexo::VComNVantx: return kNovaVerba;
    }
    return kVCom;
}

enum class Tipo { DecTerc, Ferias, Terco };

// A row of a period list.
struct Periodo {
    std::string data;
    std::string descricao;
    std::string proporcao;
};

struct Linha {
    std::string data;
    std::string descricao;
    std::string valor;
    std::string correcao;
};

std::string money(long double v) { return core::ft("r", v); }

// The last row (from 1) of grid whose column 0 is data; -1 when none.
int linhaDoMes(const Grid& grid, const std::string& data)
{
    for (int r = grid.rowCount() - 1; r >= 1; --r)
        if (grid.cell(0, r) == data) return r;
    return -1;
}

// Where each member takes its values from.
class Fontes {
public:
    Fontes(const PedidoDeReflexo& p, const CasoDeReflexo& c)
        : p_(p), planilha_(*p.planilha), entrada_(p.entrada), caso_(c)
    {
        const std::string& titulo = planilha_.cell(3, 0);
        premioNoTitulo_ = titulo == "Periculosidade" || titulo == "Insalubridade" || titulo == "Valor das Comissões";
        if (entrada_) {
            const int n = entrada_->colCount();
            colunaAviso_ = premioNoTitulo_ ? n - 1 : n;
            colunaPeriodo_ = n < 3 || premioNoTitulo_ ? n - 1 : n;
        }
        colunaNovaVerba_ = p.porcentagem ? 3 : 1;
    }

    // The notice's value, before the notice days (a mean as written).
    long double aviso() const
    {
        const MediasDeReflexo& m = p_.medias;
        const int ultima = planilha_.rowCount() - 1;
        switch (p_.membro) {
        case Reflexo::VCom: return media(colunaAviso_ <= 2 ? 1 : colunaAviso_, entrada_->rowCount(), false, nullptr);
        case Reflexo::VComdsrs: return media(7, planilha_.rowCount(), false, nullptr);
        case Reflexo::VComIns: {
            const int col = p_.porcentagem ? 3 : 1;
            if (m.mediaAviso) return media(col, planilha_.rowCount(), m.atualizaAviso, nullptr);
            return ultima >= 1 ? RP(planilha_.cell(col, ultima)) : 0;
        }
        case Reflexo::Premio: {
            auto premio = [this](int r) { return RP(planilha_.cell(1, r)) * RP(planilha_.cell(2, r)) / 100; };
            if (m.mediaAviso) return media(0, planilha_.rowCount(), m.atualizaAviso, premio);
            return ultima >= 1 ? premio(ultima) : 0;
        }
        case Reflexo::EquipSal: return media(3, planilha_.rowCount(), false, nullptr);
        case Reflexo::VComNVantx: {
            if (m.mediaAviso) return media(colunaNovaVerba_, entrada_->rowCount(), m.atualizaAviso, nullptr);
            const int r = entrada_->rowCount() - 1;
            return r >= 1 ? RP(planilha_.cell(colunaNovaVerba_, r)) : 0;
        }
        }
        return 0;
    }

    // A period row's value, unrounded: the base / 12 x n (/ 3 for a third),
    // n the row's own Proporção.
    long double periodo(Tipo tipo, const Periodo& per) const
    {
        const MediasDeReflexo& m = p_.medias;
        const long double n = RP(per.proporcao);
        const long double divisor = tipo == Tipo::Terco ? 3 : 1;
        // The months the row's twelfths count (Súmula 347 TST: the mean of
        // the period the item counts); a row the list dates no period in
        // keeps the n months that end with its month.
        const std::optional<std::vector<std::string>> meses =
            caso_.contrato ? mesesDoPeriodo(*caso_.contrato, tipo != Tipo::DecTerc, per.data) : std::nullopt;
        const char* janela = tipo == Tipo::DecTerc ? "" : "f";
        auto mediaSimples = [&](const Grid& g, int col) {
            return RP(meses ? core::dvMediaDosMeses(*meses, g, 0, col)
                            : core::dvMediavl(per.data, per.proporcao, g, 0, col));
        };
        auto mediaEscolhida = [&](const Grid& g, int col) {
            return RP(meses ? core::dvMediaDosMesescct(*meses, per.data, g, 0, col, m.atualiza, caso_.correcao)
                            : core::dvMediavlcct(janela, per.data, per.proporcao, g, 0, col, m.atualiza,
                                                 caso_.correcao));
        };
        // The row of the month whose value a period takes: its own month;
        // for vacation owed at the contract's end (and its third) the month
        // of dismissal, the last pay (Súmula 7 TST), where the grid holds it.
        const bool naRescisao = tipo != Tipo::DecTerc && feriasDaRescisao(per.descricao);
        const std::string mesDaDemissao = core::qs(caso_.demissao, 4, 10);
        auto linhaDoValor = [&](const Grid& g) {
            const int r = naRescisao ? linhaDoMes(g, mesDaDemissao) : -1;
            return r >= 0 ? r : linhaDoMes(g, per.data);
        };
        switch (p_.membro) {
        case Reflexo::VCom: return mediaSimples(planilha_, colunaPeriodo_) / 12 * n / divisor;
        case Reflexo::VComdsrs: return mediaSimples(planilha_, 7) / 12 * n / divisor;
        case Reflexo::VComIns: {
            // A month the sheet lacks gives nothing, and the next periods
            // keep their own months.
            const int r = linhaDoValor(planilha_);
            if (r < 0) return 0;
            if (m.media)
                return mediaEscolhida(planilha_, p_.porcentagem ? 3 : entrada_->colCount() - 2) / 12 * n / divisor;
            const long double base = p_.porcentagem ? RP(planilha_.cell(1, r)) * RP(planilha_.cell(2, r)) / 100
                                                    : RP(planilha_.cell(1, r));
            return base / 12 * n / divisor;
        }
        case Reflexo::Premio: {
            const int i = linhaDoValor(*entrada_);
            const long double percentual = i < 0 ? 0 : RP(entrada_->cell(2, i));
            const long double base = m.media ? mediaEscolhida(*entrada_, 1) : i < 0 ? 0 : RP(entrada_->cell(1, i));
            return base * percentual / 100 / 12 * n / divisor;
        }
        case Reflexo::EquipSal: {
            const int i = linhaDoValor(*entrada_);
            const long double base = !m.media ? (i < 0 ? 0 : RP(entrada_->cell(2, i)) - RP(entrada_->cell(1, i)))
                                     : meses  ? RP(core::dvMediaEqSalDosMeses(*meses, *entrada_, 0, 1))
                                              : RP(core::dvMediaEqSal(per.data, per.proporcao, *entrada_, 0, 1));
            return base / 12 * n / divisor;
        }
        case Reflexo::VComNVantx: {
            if (m.media) return mediaEscolhida(planilha_, colunaNovaVerba_) / 12 * n / divisor;
            const int i = linhaDoValor(*entrada_);
            return (i < 0 ? 0 : RP(planilha_.cell(colunaNovaVerba_, i))) / 12 * n / divisor;
        }
        }
        return 0;
    }

    // The correction factor of a period row of the reflection grid.
    std::string fator(const std::string& data) const
    {
        switch (p_.membro) {
        case Reflexo::VCom:
            if (premioNoTitulo_) return core::dvvl(data, planilha_, 0, colunaPeriodo_ + 3);
            return core::dvvldt(data, planilha_, *entrada_, 0, colunaPeriodo_ + 1);
        case Reflexo::VComdsrs: return core::dvvl(data, planilha_, 0, 8);
        case Reflexo::VComIns:
            for (int c = 0; c < planilha_.colCount(); ++c)
                if (planilha_.cell(c, 0) == "Índice de correção") return core::dvvl(data, planilha_, 0, c);
            return "";
        default: return "";
        }
    }

private:
    // The mean of column col (or of valor(r)) over the last n month rows
    // counted back from row ate - 1, n the sheet's month rows, at most 12;
    // every row counts in the divisor. With atualiza each value is first
    // brought from its month to the sheet's last month.
    template <class Valor>
    long double media(int col, int ate, bool atualiza, Valor valor) const
    {
        const int n = std::min(12, planilha_.rowCount() - 1);
        if (n <= 0) return 0;  // a sheet without months has no mean
        const std::string ultimo = "01/" + planilha_.cell(0, planilha_.rowCount() - 1);
        long double soma = 0;
        for (int r = ate - 1; r >= ate - n; --r) {
            if (r < 1 || r >= planilha_.rowCount()) continue;
            long double v;
            if constexpr (std::is_same_v<Valor, std::nullptr_t>)
                v = RP(planilha_.cell(col, r));
            else
                v = valor(r);
            const std::string& mes = planilha_.cell(0, r);
            if (atualiza && core::cck(mes)) v *= caso_.correcao("01/" + mes, ultimo);
            soma += v;
        }
        return RP(money(soma / n));
    }

    const PedidoDeReflexo& p_;
    const Grid& planilha_;
    const Grid* entrada_;
    const CasoDeReflexo& caso_;
    bool premioNoTitulo_ = false;
    int colunaAviso_ = 1;
    int colunaPeriodo_ = 1;
    int colunaNovaVerba_ = 1;
};

std::vector<Periodo> periodos(const Grid& lista)
{
    std::vector<Periodo> p;
    for (int r = 1; r < lista.rowCount(); ++r) p.push_back({lista.cell(0, r), lista.cell(1, r), lista.cell(2, r)});
    return p;
}

long double fatorDoAviso(const std::string& dias)
{
    const long double d = RP(dias) / 30;
    return d > 0 ? d : 0;
}

}  // namespace

void montaReflexos(Grid& destino, const PedidoDeReflexo& pedido, const ListasDePeriodos& listas,
                   const CasoDeReflexo& caso)
{
    const Membro& m = membro(pedido.membro);
    const bool aviso = refleteNoAviso(pedido.caixas.aviso, caso.avisoIndenizado());
    // What the user typed that the rows read, before any row is built.
    if (aviso && m.diasDoAviso) core::check(campoDosDiasDeAviso(), caso.diasAviso);
    const int dias = diasDoAvisoDasListas(caso.diasAviso);
    if (pedido.caixas.decTerc) confereLista(listas.decTerc, false, dias);
    if (pedido.caixas.ferias) confereLista(listas.ferias, true, dias);
    const Fontes fontes(pedido, caso);
    const std::string mesDaDemissao = core::qs(caso.demissao, 4, 10);
    const bool ultimoSalario = precoDaRescisao(pedido.membro, pedido.medias);

    // No notice row where the claim does not reflect on it: an entry grid
    // whose first row stays keeps it empty, and a paid value typed on the
    // notice waits in the store (mantemPagos) for the row to come back.
    std::vector<Linha> linhas;
    if (aviso) {
        const long double v = fontes.aviso();
        const std::string valor = money(m.diasDoAviso ? v * fatorDoAviso(caso.diasAviso) : v);
        std::string fator;
        if (!m.entrada) fator = core::ft("i", caso.correcao(caso.demissao, caso.dataAtual));
        linhas.push_back({mesDaDemissao, "Aviso Prévio", valor, fator});
    } else if (m.semAvisoVazia) {
        linhas.push_back({});
    }

    auto linhaDoPeriodo = [&](Tipo tipo, const Periodo& per) {
        Linha l{per.data, tipo == Tipo::Terco ? "1/3 Constitucional de Férias"
                                              : per.descricao + " (" + per.proporcao + "/12)",
                "", ""};
        const long double v = fontes.periodo(tipo, per);
        const bool dobrada = tipo != Tipo::DecTerc &&
                             (m.dobraExata ? per.descricao == kDobradas : core::startsWith(per.descricao, kDobradas));
        if (tipo == Tipo::Ferias && m.gozadaSoTerco && core::startsWith(per.descricao, kGozadas))
            l.valor = "0,00";
        else if (dobrada)
            l.valor = m.dobra == Dobra::Bruta ? money(v * 2) : money(RP(money(v)) * 2);
        else
            l.valor = money(v);
        // Vacation owed at the dismissal, priced at the last pay, falls due
        // with it (calc::mesesDeVencimento): so does its third.
        const bool naRescisao = tipo != Tipo::DecTerc && ultimoSalario && feriasDaRescisao(per.descricao);
        if (!m.entrada) l.correcao = fontes.fator(naRescisao ? mesDaDemissao : per.data);
        linhas.push_back(std::move(l));
    };
    if (pedido.caixas.decTerc)
        for (const Periodo& p : periodos(listas.decTerc)) linhaDoPeriodo(Tipo::DecTerc, p);
    if (pedido.caixas.ferias) {
        const std::vector<Periodo> ferias = periodos(listas.ferias);
        for (const Periodo& p : ferias) linhaDoPeriodo(Tipo::Ferias, p);
        for (const Periodo& p : ferias) linhaDoPeriodo(Tipo::Terco, p);
    }

    if (m.descarte == Descarte::Zeros) {
        std::erase_if(linhas, [](const Linha& l) { return l.valor == "0,00"; });
    } else if (m.descarte == Descarte::SemData && linhas.size() > 1) {
        const Linha ultima = linhas.back();
        linhas.pop_back();
        std::erase_if(linhas, [](const Linha& l) { return !core::cck(l.data); });
        linhas.push_back(ultima);
    }

    const int colunas = m.entrada ? 4 : 8;
    Grid nova(colunas, 1 + static_cast<int>(linhas.size()), 0, 1);
    core::enchegrid(m.entrada ? kTitulos4 : kTitulos8, nova, 0, colunas);
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const Linha& l = linhas[i];
        nova.setCell(0, r, l.data);
        nova.setCell(1, r, l.descricao);
        nova.setCell(2, r, l.valor);
        if (m.entrada) continue;
        nova.setCell(3, r, l.correcao);
        nova.setCell(4, r, money(RP(l.valor) * RP(l.correcao)));
        core::limpfir(nova, 5, 6, 7, r);
    }
    if (m.entrada) mantemPagos(nova, destino, pedido.pagos);
    destino.takeCells(std::move(nova));
    destino.setFixedRows(1);
}

void mantemPagos(Grid& nova, const Grid& antiga, core::Digitados* guardados)
{
    auto chave = [](const Grid& g, int r) { return g.cell(0, r) + '\x1f' + semDozeavos(g.cell(1, r)); };
    std::vector<ValorComChave> antigos;
    std::vector<std::string> chavesAntigas;
    for (int r = 1; r < antiga.rowCount(); ++r) {
        antigos.push_back({chave(antiga, r), antiga.cell(3, r)});
        chavesAntigas.push_back(antigos.back().chave);
    }
    std::vector<std::string> chaves;
    for (int r = 1; r < nova.rowCount(); ++r) chaves.push_back(chave(nova, r));
    std::vector<std::string> pagos = valoresPorChave(antigos, chaves, "");
    if (guardados) {
        // What was paid on a reflection that left the grid (its box
        // unticked, its period gone with a slip in a date) is kept by its
        // key for the life of the calculation and comes back with it.
        auto porChave = [](const std::vector<std::string>& ch, const std::vector<std::string>& valores) {
            Grid g(2, static_cast<int>(ch.size()) + 1, 0, 1);
            for (std::size_t i = 0; i < ch.size(); ++i) {
                g.setCell(0, static_cast<int>(i) + 1, ch[i]);
                g.setCell(1, static_cast<int>(i) + 1, valores[i]);
            }
            return g;
        };
        const core::Digitados::Colunas pago{.de = 1, .ate = 1, .nomes = {{1, "Valor Pago"}}};
        std::vector<std::string> valoresAntigos;
        for (const ValorComChave& a : antigos) valoresAntigos.push_back(a.valor);
        guardados->guarda(porChave(chavesAntigas, valoresAntigos), pago);
        // A cell the store does not know keeps a text no paid value holds.
        const std::string desconhecido(1, '\x01');
        Grid novos = porChave(chaves, std::vector<std::string>(chaves.size(), desconhecido));
        guardados->restaura(novos, pago);
        const std::vector<int> seguidas = linhasPorChave(chavesAntigas, chaves);
        for (std::size_t i = 0; i < pagos.size(); ++i) {
            const std::string& g = novos.cell(1, static_cast<int>(i) + 1);
            if (seguidas[i] < 0 && g != desconhecido) pagos[i] = g;
        }
    }
    for (std::size_t i = 0; i < pagos.size(); ++i) nova.setCell(3, static_cast<int>(i) + 1, pagos[i]);
}

bool refleteNoAviso(bool caixa, bool avisoIndenizado) { return caixa && avisoIndenizado; }

bool precoDaRescisao(Reflexo membro, const MediasDeReflexo& medias)
{
    return calc::membro(membro).valorDoMes && !medias.media;
}

void VComNV2(Grid& destino, Grid& entrada, bool zerar, const CasoDeReflexo& caso, bool peloUltimoSalario)
{
    const std::vector<std::string> vencimentos = mesesDeVencimento(entrada, caso.demissao, peloUltimoSalario);
    Grid nova(10, std::max(1, entrada.rowCount()), 0, 1);
    core::enchegrid(kTitulos10, nova, 0, 10);
    auto valor = [](const std::string& t) { return core::cck(t) ? core::dinheiroDaFolha(t) : std::string("0,00"); };
    for (int r = 1; r < entrada.rowCount(); ++r) {
        const std::string& data = entrada.cell(0, r);
        const std::string v = valor(entrada.cell(2, r));
        const std::string pago = valor(entrada.cell(3, r));
        nova.setCell(0, r, data);
        nova.setCell(1, r, entrada.cell(1, r));
        nova.setCell(2, r, v);
        nova.setCell(3, r, pago);
        long double total = RP(v) - RP(pago);
        if (total < 0 && zerar) total = 0;
        nova.setCell(4, r, money(total));
        // A row without a month has no correction.
        const long double fator =
            core::cck(data) ? caso.correcao(vencimentos[static_cast<std::size_t>(r)], caso.dataAtual) : 0;
        nova.setCell(5, r, core::ft("i", fator));
        nova.setCell(6, r, money(RP(nova.cell(4, r)) * RP(nova.cell(5, r))));
        core::limpfir(nova, 7, 8, 9, r);
    }
    {
        Grid::Batch batch(entrada);
        for (int r = 1; r < entrada.rowCount(); ++r) {
            for (int c : {2, 3})
                if (!core::cck(entrada.cell(c, r))) entrada.setCell(c, r, "0,00");
        }
    }
    destino.takeCells(std::move(nova));
    destino.setFixedRows(1);
}

}  // namespace calc
