#include "taxes/reflection_calc.h"

#include <vector>

#include "calc/keyed_values.h"
#include "core/datetext.h"
#include "core/gridops.h"
#include "core/numtext.h"
#include "core/text.h"

namespace tributos {

namespace {

using core::ft;
using core::Grid;
using core::RP;

constexpr const char* kZero = "0,00";

// Where the termination-item marks leave a row's FGTS.
enum class Marca {
    Livre,       // no switch, or the date marked "Sim"
    Ausente,     // the switch is on and the date is not listed
    Desmarcada,  // listed without "Sim"
};

Marca marcaDaLinha(const Grid& sprx, int r, const RegraDosItens& regra, const Grid* marcas)
{
    if (!regra.chave) return Marca::Livre;
    const std::string& data = sprx.cell(0, r);
    if (marcas)
        for (int m = 0; m < marcas->rowCount(); ++m)
            if (core::sameTextNoCase(marcas->cell(0, m), data))
                return marcas->cell(1, m) == "Sim" ? Marca::Livre : Marca::Desmarcada;
    return Marca::Ausente;
}

core::Grid* gradeDoItem(int item, DestinosDosItens& d)
{
    switch (kItens[item].grade) {
    case GradeDoInss::DecimoTerceiro: return d.decTerc;
    case GradeDoInss::Ferias: return d.ferias;
    case GradeDoInss::Mensal: break;
    }
    return d.mensal.sprin;
}

// Month count (year x 12 + month - 1) of a month key or day date; -1 when
// the text is neither.
int mesDe(const std::string& chave)
{
    const std::string m = mesDaChave(chave);
    if (core::charCount(m) != 7 || m[2] != '/') return -1;
    int mes = 0, ano = 0;
    if (!core::TryStrToInt(m.substr(0, 2), mes) || !core::TryStrToInt(m.substr(3, 4), ano) || mes < 1 || mes > 12)
        return -1;
    return ano * 12 + mes - 1;
}

constexpr int kTerco = 8;  // "1/3 Constitucional de Férias" in kItens

bool ehFerias(int item) { return item >= 5 && item <= 7; }  // "Férias I", "Férias G", "Férias D"

// The item of a vacation list's Tipo: taken, doubled, or paid when the
// contract ends (proportional, indemnified); -1 for another text.
int itemDoTipo(const std::string& tipo)
{
    const std::string t = core::trim(tipo);
    if (t == "Goz" || t == "Goz(+)") return indiceDoItem("Férias G");
    if (t == "Dob") return indiceDoItem("Férias D");
    if (t == "Prop" || t == "Ind") return indiceDoItem("Férias I");
    return -1;
}

// The rows described "Férias" alone, or with their twelfths, take the
// kind of their row of the vacation list.
void tiposDasFerias(const Grid& sprx, std::vector<int>& itens, const Grid* lista)
{
    if (!lista) return;
    auto chave = [](const std::string& data, const std::string& descricao) {
        return data + '\x1f' + calc::semDozeavos(descricao);
    };
    std::vector<std::string> daLista, daFolha;
    std::vector<int> linhas;
    for (int r = 1; r < lista->rowCount(); ++r) daLista.push_back(chave(lista->cell(0, r), lista->cell(1, r)));
    for (int r = 1; r < sprx.rowCount(); ++r)
        if (itens[r] == -1 && calc::semDozeavos(sprx.cell(1, r)) == "Férias") {
            daFolha.push_back(chave(sprx.cell(0, r), sprx.cell(1, r)));
            linhas.push_back(r);
        }
    const std::vector<int> seguidas = calc::linhasPorChave(daLista, daFolha);
    for (std::size_t i = 0; i < seguidas.size(); ++i)
        if (seguidas[i] >= 0) itens[linhas[i]] = itemDoTipo(lista->cell(3, seguidas[i] + 1));
}

// The boxes that decide each row (items[r] as preencherItens works them
// out). A third takes the incidences of the vacation it belongs to, the
// vacation row of its date (the n-th third of a date the n-th vacation row
// of that date): its own boxes where its vacation's boxes are ticked too.
// A third whose vacation is not in the grid (dropped as "0,00") or names
// no kind follows its own boxes.
std::vector<CaixasDoItem> caixasDasLinhas(const Grid& sprx, const std::vector<int>& itens,
                                          const CaixasDosItens& caixas)
{
    std::vector<CaixasDoItem> daLinha(sprx.rowCount());
    std::vector<std::string> datasDasFerias, datasDosTercos;
    std::vector<int> linhasDasFerias, linhasDosTercos;
    for (int r = 1; r < sprx.rowCount(); ++r) {
        if (itens[r] >= 0) daLinha[r] = caixas[itens[r]];
        if (itens[r] == kTerco) {
            datasDosTercos.push_back(sprx.cell(0, r));
            linhasDosTercos.push_back(r);
        } else if (core::startsWith(sprx.cell(1, r), "Férias")) {
            datasDasFerias.push_back(sprx.cell(0, r));
            linhasDasFerias.push_back(r);
        }
    }
    const std::vector<int> ferias = calc::linhasPorChave(datasDasFerias, datasDosTercos);
    for (std::size_t i = 0; i < ferias.size(); ++i) {
        if (ferias[i] < 0) continue;
        const int item = itens[linhasDasFerias[static_cast<std::size_t>(ferias[i])]];
        if (!ehFerias(item)) continue;
        CaixasDoItem& c = daLinha[linhasDosTercos[i]];
        c.fgts = c.fgts && caixas[item].fgts;
        c.inss = c.inss && caixas[item].inss;
        c.irrf = c.irrf && caixas[item].irrf;
    }
    return daLinha;
}

}  // namespace

const std::array<ItemDeReflexo, kItensDeReflexo> kItens = {{
    {"Aviso Prévio", GradeDoInss::Mensal},
    {"Saldo Salarial", GradeDoInss::Mensal},
    {"Multa do art. 467(50% parc. rescisórias)", GradeDoInss::Mensal},
    {"Multa do art. 477", GradeDoInss::Mensal},
    {"13o. Salário", GradeDoInss::DecimoTerceiro},
    {"Férias I", GradeDoInss::Ferias},
    {"Férias G", GradeDoInss::Ferias},
    {"Férias D", GradeDoInss::Ferias},
    {"1/3 Constitucional de Férias", GradeDoInss::Ferias},
    {"Abono de férias", GradeDoInss::Ferias},
}};

std::string nomeDoItem(std::string_view descricao)
{
    if (core::startsWith(descricao, "13")) return "13o. Salário";
    if (core::startsWith(descricao, "Fé")) {
        const std::string oito = core::qs(descricao, 1, 8);
        // Proportional vacation is paid when the contract ends: indemnified.
        if (oito == "Férias P") return "Férias I";
        if (oito == "Férias I" || oito == "Férias D" || oito == "Férias G") return oito;
    }
    // The vacation allowance sold (CLT art. 143) is no contribution base
    // (Lei 8.212/91 art. 28 §9 "e" 6), so no FGTS base (Lei 8.036/90 art. 15
    // §6), and no taxable income (STJ, REsp 1.111.223, repetitive;
    // Ato Declaratório PGFN 6/2006): its boxes start unticked.
    constexpr std::string_view abono = "Abono de férias";
    if (core::sameTextNoCase(core::qs(descricao, 1, static_cast<int>(core::charCount(abono))), abono))
        return std::string(abono);
    return std::string(descricao);
}

int indiceDoItem(std::string_view nome)
{
    for (int i = 0; i < kItensDeReflexo; ++i)
        if (nome == kItens[i].nome) return i;
    return -1;
}

void maisfgts_fii2semfgts(Grid& sprx, bool caixa, int col, int row, const ContaFgts& conta)
{
    sprx.setCell(col, row, caixa ? ft("r", RP(sprx.cell(col - 1, row)) * RP(conta.percentual) / 100) : kZero);
}

void maisfgts(Grid& sprx, bool caixa, bool cmes, int col, int row, ContaFgts& conta)
{
    maisfgts_fii2semfgts(sprx, caixa, col, row, conta);
    if (caixa && !cmes) conta.somafgts = ft("r", RP(conta.somafgts) + RP(sprx.cell(col, row)));
}

void maisinss(Grid& sprx, Grid* gradeInss, Grid* sreclamada, int base, int row, int col, bool caixa)
{
    if (!caixa) {
        sprx.setCell(col, row, kZero);
        return;
    }
    sprx.setCell(col, row, ft("r", RP(sprx.cell(base, row))));
    if (gradeInss) devinss(sprx, *gradeInss, col, row);
    if (sreclamada) devinss(sprx, *sreclamada, col, row);
}

void maisirrf(Grid& sprx, Destinos& destinos, bool caixa, int col, int row, int base, bool decimoTerceiro)
{
    if (!caixa) {
        sprx.setCell(col, row, kZero);
        return;
    }
    sprx.setCell(col, row, ft("r", RP(sprx.cell(base, row))));
    if (destinos.stcomp && destinos.stcaixa && destinos.stfrb)
        devirrf(sprx, *destinos.stcomp, *destinos.stcaixa, *destinos.stfrb, col, row, decimoTerceiro);
}

void preencherItens(Grid& sprx, int iv, const ColunaDoIrrf& ivIrrf, const RegraDosItens& regra,
                    const CaixasDosItens& caixas, DestinosDosItens& destinos, ContaFgts& conta)
{
    limparSobras(sprx);
    Grid::Batch batch(sprx);
    IndiceDoPasse passe(sprx);
    const int n = fimDasIncidencias(sprx);
    const int cFgts = n - 3, cInss = n - 2, cIrrf = n - 1;
    // The item of each row, or -1; an empty description is -2.
    std::vector<int> itens(sprx.rowCount(), -1);
    std::vector<Marca> marcas(sprx.rowCount(), Marca::Livre);
    for (int r = 1; r < sprx.rowCount(); ++r) {
        const std::string& descricao = sprx.cell(1, r);
        itens[r] = core::trim(descricao).empty() ? -2 : indiceDoItem(nomeDoItem(descricao));
        marcas[r] = marcaDaLinha(sprx, r, regra, destinos.marcasRescisao);
    }
    tiposDasFerias(sprx, itens, destinos.listaDeFerias);
    const std::vector<CaixasDoItem> caixasDaLinha = caixasDasLinhas(sprx, itens, caixas);
    // The column's rule applies to row r: true when the item's step is due.
    auto aplica = [&](int col, int r) {
        if (itens[r] == -2) sprx.setCell(col, r, kZero);
        return itens[r] >= 0;
    };

    // The three cells of an item row are the run's: each is written, "0,00"
    // where its tax is not due, so that no run reads what an earlier one
    // posted there (a deposit under a flag since changed, a date since
    // unmarked).
    for (int r = 1; r < sprx.rowCount(); ++r) {
        if (marcas[r] == Marca::Ausente) {
            sprx.setCell(cFgts, r, kZero);
            continue;
        }
        if (!aplica(cFgts, r)) continue;
        if (marcas[r] == Marca::Desmarcada || !regra.fgts) {
            sprx.setCell(cFgts, r, kZero);
            continue;
        }
        const bool caixa = caixasDaLinha[r].fgts;
        switch (regra.modo) {
        case FgtsDosItens::Calcular: maisfgts_fii2semfgts(sprx, caixa, cFgts, r, conta); break;
        case FgtsDosItens::Somar: maisfgts(sprx, caixa, false, cFgts, r, conta); break;
        case FgtsDosItens::Postar:
            maisfgts_fii2semfgts(sprx, caixa, cFgts, r, conta);
            if (caixa) {
                sprx.setCell(cFgts, r,
                             conta.carregafgts(sprx.cell(0, r), sprx.cell(cFgts, r), sprx.cell(n - 6, r), conta.stfgts));
                conta.somafgts = ft("r", RP(conta.somafgts) + RP(sprx.cell(cFgts, r)));
            }
            break;
        }
    }

    for (int r = 1; r < sprx.rowCount(); ++r) {
        if (marcas[r] == Marca::Ausente) sprx.setCell(cInss, r, kZero);
        if (!aplica(cInss, r)) continue;
        if (!regra.inss) {
            sprx.setCell(cInss, r, kZero);
            continue;
        }
        maisinss(sprx, gradeDoItem(itens[r], destinos), destinos.mensal.sreclamada, iv, r, cInss,
                 caixasDaLinha[r].inss);
    }

    for (int r = 1; r < sprx.rowCount(); ++r) {
        if (marcas[r] == Marca::Ausente) sprx.setCell(cIrrf, r, kZero);
        if (!aplica(cIrrf, r)) continue;
        if (!regra.irrf) {
            sprx.setCell(cIrrf, r, kZero);
            continue;
        }
        maisirrf(sprx, destinos.mensal, caixasDaLinha[r].irrf, cIrrf, r, ivIrrf.coluna(sprx.cell(0, r)),
                 kItens[itens[r]].grade == GradeDoInss::DecimoTerceiro);
    }
}

void outrosValores(const Grid& svresc, const std::function<long double(const std::string& mes)>& correcao,
                   DestinosDosItens& destinos, ContaFgts& conta)
{
    auto devido = [&](int r, int flag) {
        return svresc.cell(flag, r) == "Sim" && !core::trim(svresc.cell(0, r)).empty() && RP(svresc.cell(2, r)) > 0;
    };
    // A row under an item's name is taxed by its boxes in the termination
    // items sheet; posted here too it would be taxed twice, or against the
    // "0,00" its column shows.
    auto item = [&](int r) { return indiceDoItem(nomeDoItem(svresc.cell(1, r))) >= 0; };
    // The factors first: a month the correction table lacks stops here.
    std::vector<std::string> fatores(svresc.rowCount());
    for (int r = 1; r < svresc.rowCount(); ++r)
        if (devido(r, 3)) fatores[r] = ft("i", correcao(svresc.cell(0, r)));

    Destinos& d = destinos.mensal;
    IndiceDoPasse passe(svresc);
    for (int r = 1; r < svresc.rowCount(); ++r) {
        if (devido(r, 3)) {
            const std::string& descricao = svresc.cell(1, r);
            const bool daFolha = core::charCount(descricao) >= 4 &&
                                 (core::startsWith(descricao, "13") || core::startsWith(descricao, "Fé") ||
                                  descricao == "1/3 Constitucional de Férias");
            if (!daFolha && !item(r)) {
                const long double deposito = RP(svresc.cell(2, r)) * RP(fatores[r]) * RP(conta.percentual) / 100;
                const std::string posto =
                    conta.carregafgts(svresc.cell(0, r), ft("r", deposito), svresc.cell(2, r), conta.stfgts);
                conta.somafgts = ft("r", RP(conta.somafgts) + RP(posto));
            }
        }
        if (devido(r, 4) && !item(r) && d.sprin) {
            devinss(svresc, *d.sprin, 2, r);
            if (d.sreclamada) devinss(svresc, *d.sreclamada, 2, r);
        }
        if (devido(r, 5) && !item(r) && d.stcomp && d.stcaixa && d.stfrb) devirrf(svresc, *d.stcomp, *d.stcaixa, *d.stfrb, 2, r);
    }
}

void retirarBases(const Grid& sprx, int r, bool empregador, Destinos& destinos)
{
    const int n = fimDasIncidencias(sprx);
    Grid negativo(3, 2, 0, 1);
    negativo.setCell(0, 1, sprx.cell(0, r));
    negativo.setCell(1, 1, ft("r", -RP(sprx.cell(n - 2, r))));
    negativo.setCell(2, 1, ft("r", -RP(sprx.cell(n - 1, r))));
    if (destinos.sprin) devinss(negativo, *destinos.sprin, 1, 1);
    if (empregador && destinos.sreclamada) devinss(negativo, *destinos.sreclamada, 1, 1);
    if (destinos.stcomp && destinos.stcaixa && destinos.stfrb)
        devirrf(negativo, *destinos.stcomp, *destinos.stcaixa, *destinos.stfrb, 2, 1);
}

// ---- The merge

namespace {

// Where the reflection's columns de .. ate go in the sheet (each shifted by
// desloc).
struct Disposicao {
    int ni;
    int de;
    int ate;
    int desloc;
};

constexpr Disposicao kDisposicoes[] = {
    {0, 2, 7, -1},   // undue discounts, salary losses: 8-column reflections, 7-column sheet
    {1, 2, 9, +1},   // premiums: paid reflection sheet, 11-column sheet
    {3, 4, 9, -1},   // salary equalisation: 9-column sheet
    {2, 2, 9, +1},   // user-defined item, computed modes: 11-column sheet
    {21, 2, 9, -1},  // user-defined item, typed values: 9-column sheet
};

class Juncao {
public:
    Juncao(Grid& senvia, Grid& srecebe, const Disposicao& d, bool empregador, Destinos* bases)
        : senvia_(senvia), srecebe_(srecebe), d_(d), empregador_(empregador), bases_(bases),
          tomada_(srecebe.rowCount(), false)
    {
    }

    void juntar(int p)
    {
        const std::string data = core::limpadata(senvia_.cell(0, p));
        if (core::trim(data).empty()) return;
        const std::string anotacao = "(" + senvia_.cell(1, p) + ")";

        // Every reflection is a row of its own below its month, vacation
        // included: a month's own value stays the month's, so that the
        // merged sheet owes what the sheet and its reflections owe apart.
        // The rows of its month from the bottom up: the last one, and the
        // highest row an earlier run merged it into.
        int ultima = -1, propria = -1;
        for (int f = srecebe_.rowCount() - 1; f >= 1; --f) {
            const std::string& chave = srecebe_.cell(0, f);
            if (core::limpadata(chave) != data) continue;
            if (ultima < 0) ultima = f;
            if (!tomada_[f] && data + anotacao == chave) propria = f;
        }
        if (propria >= 0) {
            // The row an earlier run gave it: the bases posted for it go
            // back, then it takes the reflection's values again.
            if (bases_) retirarBases(srecebe_, propria, empregador_, *bases_);
            copiar(p, propria);
            tomada_[propria] = true;
            return;
        }
        const int f = ultima >= 0 ? ultima + 1 : posicaoDoMes(data);
        core::Insrow(srecebe_, f);
        tomada_.insert(tomada_.begin() + f, true);
        srecebe_.setCell(0, f, senvia_.cell(0, p) + anotacao);
        copiar(p, f);
    }

private:
    void copiar(int p, int f)
    {
        for (int k = d_.de; k <= d_.ate; ++k) srecebe_.setCell(k + d_.desloc, f, senvia_.cell(k, p));
    }

    // The row below the last row of an earlier month.
    int posicaoDoMes(const std::string& data) const
    {
        const int mes = mesDe(data);
        int f = 1;
        for (int r = 1; r < srecebe_.rowCount(); ++r) {
            const int m = mesDe(srecebe_.cell(0, r));
            if (m >= 0 && mes >= 0 && m <= mes) f = r + 1;
        }
        return mes < 0 ? srecebe_.rowCount() : f;
    }

    Grid& senvia_;
    Grid& srecebe_;
    const Disposicao& d_;
    bool empregador_;
    Destinos* bases_;
    std::vector<bool> tomada_;  // rows this merge has given a reflection
};

}  // namespace

void juntar(Grid& senvia, Grid& srecebe, int ni, bool empregador, Destinos* bases)
{
    for (const Disposicao& d : kDisposicoes) {
        if (d.ni != ni) continue;
        Grid::Batch a(srecebe);
        Juncao juncao(senvia, srecebe, d, empregador, bases);
        for (int p = 1; p < senvia.rowCount(); ++p) juncao.juntar(p);
        return;
    }
}

}  // namespace tributos
