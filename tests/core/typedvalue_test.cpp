// Typed values: each kind reads well-formed text as it always did and
// refuses, naming the field, what would otherwise be read as something else.
#include <gtest/gtest.h>

#include <vector>

#include "core/numtext.h"
#include "core/typedvalue.h"

using namespace core;

namespace {

// One input text and the exact refusal message expected for it.
struct Caso {
    const char* texto;
    const char* recusa;  // "" when accepted
};

// Each text is checked with `onde` as the place named in messages, and the text is printed when
// its check fails.
void confere(const TypedField& f, std::string_view onde, std::initializer_list<Caso> casos)
{
    for (const Caso& c : casos) EXPECT_EQ(refusal(f, c.texto, onde), c.recusa) << c.texto;
}

}  // namespace

TEST(TypedValue, Divisors)
{
    // A zero or empty divisor is asked for ("digite o ...") rather than refused as a number. A dot
    // is read only as a thousands separator before three digits, so "1.000" passes while "1.5" and
    // "22.00" are refused. The limit is 1.000.000.
    confere(field(ValueKind::Divisor, "Divisor Mensal"), "Divisor Mensal de 04/2024",
            {
                {"220", ""},
                {" 220 ", ""},
                {"1.000", ""},
                {"180,5", ""},
                {"0", "digite o Divisor Mensal de 04/2024."},
                {"", "digite o Divisor Mensal de 04/2024."},
                {"0,00", "digite o Divisor Mensal de 04/2024."},
                {"-220", "'-220' não pode ser negativo (Divisor Mensal de 04/2024)"},
                {"22O", "'22O' não é um número válido (Divisor Mensal de 04/2024)"},
                {"2,2,0", "'2,2,0' não é um número válido (Divisor Mensal de 04/2024)"},
                {"1-2", "'1-2' não é um número válido (Divisor Mensal de 04/2024)"},
                {"1.5", "'1.5' não é um número válido (Divisor Mensal de 04/2024)"},
                {"22.00", "'22.00' não é um número válido (Divisor Mensal de 04/2024)"},
                {"1000001", "'1000001' passa do limite de 1.000.000 (Divisor Mensal de 04/2024)"},
            });
}

TEST(TypedValue, PercentagesMoneyAndCounts)
{
    // Unlike a divisor, an empty percentage is accepted. A trailing "%" (a blank before it
    // allowed) is accepted, but a leading one is not, and 1000 passes exactly at the limit.
    confere(field(ValueKind::Percentage, "Percentual"), "Percentual da linha 1",
            {
                {"50", ""},
                {"50%", ""},
                {"12,5 %", ""},
                {"", ""},
                {"1000", ""},
                {"1000,01", "'1000,01' passa do limite de 1.000 (Percentual da linha 1)"},
                {"-50", "'-50' não pode ser negativo (Percentual da linha 1)"},
                {"5O", "'5O' não é um número válido (Percentual da linha 1)"},
                {"5,0,0", "'5,0,0' não é um número válido (Percentual da linha 1)"},
                {"%50", "'%50' não é um número válido (Percentual da linha 1)"},
            });
    // Forty nines, far past the money limit, used for the message check below.
    const std::string noves(40, '9');
    // With an empty place the message ends with the field name alone. "1.2345,00" is refused
    // because a group after a dot must have three digits, and "-0,00" is refused as negative even
    // though it is zero.
    confere(field(ValueKind::Money, "Valor"), {},
            {
                {"1.234,56", ""},
                {"1234,5", ""},
                {",5", ""},
                {"1000000000000", ""},
                {"dez", "'dez' não é um número válido (Valor)"},
                {"R$ 10", "'R$ 10' não é um número válido (Valor)"},
                {"1.2345,00", "'1.2345,00' não é um número válido (Valor)"},
                {"-0,00", "'-0,00' não pode ser negativo (Valor)"},
                {"-5", "'-5' não pode ser negativo (Valor)"},
            });
    // With no place argument the message names only the field. "1000000000000" above is accepted
    // because it equals the limit shown here.
    EXPECT_EQ(refusal(field(ValueKind::Money, "Valor"), noves),
              "'" + std::string(40, '9') + "' passa do limite de 1.000.000.000.000,00 (Valor)");
    // A 6 000-digit value gives a short message.
    EXPECT_LT(refusal(field(ValueKind::Money, "Valor"), std::string(6000, '9')).size(), 120u);
    // The negative flag allows only a leading minus: "-1.234,56" passes, while "1-" is still
    // malformed.
    TypedField diferenca = field(ValueKind::Money, "Diferença");
    diferenca.negative = true;
    EXPECT_EQ(refusal(diferenca, "-1.234,56"), "");
    EXPECT_EQ(refusal(diferenca, "1-"), "'1-' não é um número válido (Diferença)");
    // A whole count accepts "10,00" because its decimals are zero, and refuses "1,5".
    confere(field(ValueKind::WholeCount, "Quantidade de passagens"), {},
            {
                {"44", ""},
                {"10,00", ""},
                {"1,5", "'1,5' não é um número inteiro válido (Quantidade de passagens)"},
                {"99999999999999999999", "'99999999999999999999' passa do limite de 1.000.000 (Quantidade de passagens)"},
                {"-3", "'-3' não pode ser negativo (Quantidade de passagens)"},
            });
}

// Well-formed text gives the same number through readNumber as through RP.
TEST(TypedValue, WellFormedTextReadsAsRPReadsIt)
{
    const TypedField f = field(ValueKind::Money, "Valor");
    for (const char* t : {"1.234,56", "0,01", "999.999.999,99", "7", "3,14159"})
        EXPECT_EQ(readNumber(f, t), RP(t)) << t;
    // Blank text reads as zero instead of failing.
    EXPECT_EQ(readNumber(f, "  "), 0.0L);
    // The exit repair writes what reads and keeps the rest as typed.
    EXPECT_EQ(dinheiroDigitado("1500"), "1.500,00");
    EXPECT_EQ(dinheiroDigitado(""), "0,00");
    // Texts that are refused or too long come back exactly as typed.
    for (const std::string& t : std::vector<std::string>{"22O", "dez", "1.5", std::string(40, '9'), std::string(6000, '9')})
        EXPECT_EQ(dinheiroDigitado(t), t);
    // Malformed text makes readNumber throw rather than return a number.
    EXPECT_THROW(readNumber(f, "1-2"), TypedValueError);
}

// A cell of a money column left: the amount written as money, the value
// exactly the one typed; a blank and a refusal stay as typed.
TEST(TypedValue, AnAmountLeftInItsCellIsWrittenAsMoney)
{
    TypedField f = field(ValueKind::Money, "Valor");
    // The shown form has at least two decimals. Further decimals are kept when non-zero ("0,125")
    // and trailing zeros past two are dropped ("3.000,500" gives "3.000,50"). Leading zeros go
    // ("007" gives "7,00"). Blanks, refusals and negatives in a column without a sign stay as
    // typed.
    const std::pair<const char*, const char*> casos[] = {
        {"10000", "10.000,00"},    {"3000,00", "3.000,00"},     {"3000,5", "3.000,50"},
        {"1.234", "1.234,00"},     {" 1234567,8 ", "1.234.567,80"}, {",5", "0,50"},
        {"5,", "5,00"},            {"007", "7,00"},             {"0,125", "0,125"},
        {"2,12345678901", "2,12345678901"}, {"3.000,500", "3.000,50"}, {"0", "0,00"},
        {"", ""},                  {"  ", "  "},                {"22O", "22O"},
        {"1.00,00", "1.00,00"},    {"2,2,0", "2,2,0"},          {"-150", "-150"},
    };
    for (const auto& [digitado, mostrado] : casos) {
        EXPECT_EQ(dinheiroDaCelula(f, digitado), mostrado) << digitado;
        // Wherever the typed text is accepted, reading the shown form gives the same number, so
        // reformatting never changes the amount.
        if (core::cck(digitado) && refusal(f, digitado).empty())
            EXPECT_EQ(RP(dinheiroDaCelula(f, digitado)), RP(digitado)) << digitado;
    }
    // A column that takes a sign keeps it; a zero has none.
    f.negative = true;
    EXPECT_EQ(dinheiroDaCelula(f, "-1500,5"), "-1.500,50");
    // A negative zero is written as plain "0,00".
    EXPECT_EQ(dinheiroDaCelula(f, "-0,00"), "0,00");
}

TEST(TypedValue, Hours)
{
    // One reader of hours: the last two digits without a colon are minutes,
    // the hours before a colon are hours, one minute digit is tens.
    const std::pair<const char*, const char*> lidas[] = {
        {"8:30", "008:30"},   {"830", "008:30"},     {"20", "000:20"},     {"20:", "020:00"},
        {"8:5", "008:50"},    {"010:45", "010:45"},  {"8  :3 ", "008:30"}, {"", "000:00"},
        {"  :  ", "000:00"},  {"1234:15", "1234:15"}, {"12:05", "012:05"},  {" 20:  ", "020:00"},
        {"__8:3_", "008:30"}, {"12:3", "012:30"},    {"5", "000:05"},      {"1234:5", "1234:50"},
    };
    for (const auto& [texto, horas] : lidas) EXPECT_EQ(horasNormalizadas(texto), horas) << texto;
    // Each of these is refused: minutes over 59, a bare "90" read as minutes, letters, a sign, two
    // colons, three minute digits, a comma.
    for (const char* ruim : {"010:75", "000:90", "90", "1O:00", "-01:00", "1:2:3", "8:305", "12,75"})
        EXPECT_FALSE(minutosDasHoras(ruim)) << ruim;
    EXPECT_EQ(horasNormalizadas("10:75"), "10:75");  // left for the check to refuse
    // What computations read: whole hundredths of the minutes.
    EXPECT_EQ(horasCentesimais("08:05"), RP("8,08"));
    EXPECT_EQ(horasCentesimais("010:10"), RP("10,17"));
    EXPECT_EQ(horasCentesimais("2,50"), RP("2,5"));
    EXPECT_EQ(horasCentesimais(""), 0);
    // Unlike the normaliser, the computation reader throws on hours it cannot read.
    for (const char* ruim : {"010:75", "000:90", "1O:00", "dez"}) EXPECT_THROW(horasCentesimais(ruim), TypedValueError) << ruim;

    // A minutes error adds the allowed range to the message, and a malformed text gets the plain
    // message.
    confere(field(ValueKind::Hours, "Horas a 50%"), "Horas a 50% de 03/2021",
            {
                {"010:30", ""},
                {"010:75", "'010:75' não é uma quantidade de horas válida: os minutos vão de 00 a 59 (Horas a 50% de "
                           "03/2021)"},
                {"1O:00", "'1O:00' não é uma quantidade de horas válida (Horas a 50% de 03/2021)"},
            });
    TypedField diaria = field(ValueKind::Hours, "Horas do dia");
    // A ceiling of 24 makes "24:00" the last accepted value.
    diaria.ceiling = 24;
    confere(diaria, {},
            {
                {"24:00", ""},
                {"30:00", "'30:00' passa do limite de 24:00 (Horas do dia)"},
                {"-01:00", "'-01:00' não é uma quantidade de horas válida (Horas do dia)"},
            });
}

TEST(TypedValue, TimesOfDay)
{
    // The result is hours times 60 plus minutes: 8 × 60 + 30 = 510.
    EXPECT_EQ(minutosDoHorario("08:30"), 510);
    EXPECT_EQ(minutosDoHorario("1_:3_"), 630);  // the blanks of the mask read 0 in place
    EXPECT_EQ(minutosDoHorario("23:59"), 1439);
    // "24:00" is refused unless the second argument is true, and then it reads as 1440. "24:01"
    // stays refused.
    EXPECT_FALSE(minutosDoHorario("24:00"));
    EXPECT_EQ(minutosDoHorario("24:00", true), 1440);
    // Two digits are needed on each side ("8:30" fails), and a blank mask is refused rather than
    // read as zero.
    for (const char* ruim : {"25:00", "25:70", "12:75", "  :  ", "__:__", "", "8:30", "ab:cd", "24:01"})
        EXPECT_FALSE(minutosDoHorario(ruim, true)) << ruim;

    // The third argument makes the field required: a blank mask gets a request to type it instead
    // of a format error.
    TypedField marca = field(ValueKind::TimeOfDay, "Saída 1", true);
    confere(marca, "Saída 1 de 02/03/2021",
            {
                {"17:00", ""},
                {"  :  ", "digite o horário (Saída 1 de 02/03/2021)."},
                {"25:00", "'25:00' não é um horário válido: vai de 00:00 a 23:59 (Saída 1 de 02/03/2021)"},
            });
    // 22 × 60 = 1320.
    EXPECT_EQ(readMinutes(field(ValueKind::TimeOfDay, "Início"), "22:00"), 1320);
}

TEST(TypedValue, DatesAndMonths)
{
    // A blank date mask passes when the field is not required. Day and month need two digits, and
    // the year must lie between 1900 and 2100.
    confere(field(ValueKind::Date, "Data de demissão"), {},
            {
                {"31/12/2021", ""},
                {"29/02/2024", ""},
                {"__/__/____", ""},
                {"31/02/2021", "'31/02/2021' não é uma data válida (Data de demissão)"},
                {"1/2/2020", "'1/2/2020' não é uma data válida (Data de demissão)"},
                {"aa/bb/cccc", "'aa/bb/cccc' não é uma data válida (Data de demissão)"},
                {"31/12/9999", "'31/12/9999' não é uma data válida: o ano vai de 1900 a 2100 (Data de demissão)"},
            });
    confere(field(ValueKind::Month, "Data"), "Data da linha 2",
            {
                {"12/2023", ""},
                {"13/2023", "'13/2023' não é um mês válido (Data da linha 2)"},
                {"00/2023", "'00/2023' não é um mês válido (Data da linha 2)"},
                {"aa/bbbb", "'aa/bbbb' não é um mês válido (Data da linha 2)"},
            });
    // A month reads as the first day of that month.
    EXPECT_EQ(readDate(field(ValueKind::Month), "03/2021"), Date::fromYMD(2021, 3, 1));
    // A blank date reads as no value when optional, but throws when the field is required.
    EXPECT_FALSE(readDate(field(ValueKind::Date), "__/__/____"));
    EXPECT_THROW(readDate(field(ValueKind::Date, "Admissão", true), "__/__/____"), TypedValueError);
}

TEST(TypedValue, PlaceInAGrid)
{
    // A non-empty row key is named with "de". Otherwise the row number is named with "da linha".
    EXPECT_EQ(whereInRow("Divisor Mensal", "04/2024", 3), "Divisor Mensal de 04/2024");
    EXPECT_EQ(whereInRow("Entrada", "02/03/2021", 3), "Entrada de 02/03/2021");
    EXPECT_EQ(whereInRow("Percentual", "", 1), "Percentual da linha 1");
    // Here, for the field "Data" with the key "13/2023", the row number is used rather than the
    // key.
    EXPECT_EQ(whereInRow("Data", "13/2023", 4), "Data da linha 4");
    // Rows of one month told apart by their description.
    EXPECT_EQ(whereInRow("Valor Pago", "09/2023", 3, " Aviso Prévio "), "Valor Pago de Aviso Prévio de 09/2023");
    EXPECT_EQ(whereInRow("Data", "", 2, "Prêmio"), "Data de Prêmio da linha 2");
    EXPECT_EQ(whereInRow("Valor", "09/2023", 2, "  "), "Valor de 09/2023");
    // A grid "Data#Descrição#...": by its description column, in every
    // column but the month's own, and the row's month.
    Grid itens(4, 3);
    // Header row titles: the column titled "Descrição" is the one found as the description column.
    for (int c = 0; c < 4; ++c) itens.setCell(c, 0, std::vector<std::string>{"Data", "Descrição", "Valor", "Pago"}[c]);
    itens.setCell(0, 1, "09/2023");
    itens.setCell(1, 1, "Saldo Salarial");
    ASSERT_EQ(descriptionColumn(itens), 1);
    // Arguments are the field, the grid, the column, the row and the description column.
    EXPECT_EQ(whereInGrid("Valor Pago", itens, 3, 1, 1), "Valor Pago de Saldo Salarial de 09/2023");
    // Column 0 is the month's own column, so the row number stands in for the month.
    EXPECT_EQ(whereInGrid("Data", itens, 0, 1, 1), "Data de Saldo Salarial da linha 1");
    // Retitling the column means no description column is found, and -1 leaves the description
    // out.
    itens.setCell(1, 0, "Verba");
    EXPECT_EQ(descriptionColumn(itens), -1);
    EXPECT_EQ(whereInGrid("Valor Pago", itens, 3, 1, -1), "Valor Pago de 09/2023");
}

// Intermediate marks a prefix that can still become valid ("", "1.", a dot group of fewer than
// three digits). Invalid marks one that cannot (a second comma, a letter, a minus where no sign is
// taken).
TEST(TypedValue, TypingStateOfAValidator)
{
    const TypedField dinheiro = field(ValueKind::Money, "Valor");
    const std::pair<const char*, PrefixState> casos[] = {
        {"", PrefixState::Intermediate},     {"12", PrefixState::Acceptable},    {"1.", PrefixState::Intermediate},
        {"1.23", PrefixState::Intermediate}, {"1.234,5", PrefixState::Acceptable}, {"1,2,", PrefixState::Invalid},
        {"12a", PrefixState::Invalid},       {"-", PrefixState::Invalid},       {"1-", PrefixState::Invalid},
    };
    for (const auto& [t, s] : casos) EXPECT_EQ(typingState(dinheiro, t), s) << t;
    TypedField diferenca = dinheiro;
    diferenca.negative = true;
    EXPECT_EQ(typingState(diferenca, "-"), PrefixState::Intermediate);
    EXPECT_EQ(typingState(field(ValueKind::Percentage), "50%"), PrefixState::Acceptable);
    EXPECT_EQ(typingState(field(ValueKind::Percentage), "50%1"), PrefixState::Invalid);
    // A minutes tens digit above 5 can never be valid. "10:5" and "10:" already read as hours,
    // because one minute digit is tens.
    EXPECT_EQ(typingState(field(ValueKind::Hours), "10:7"), PrefixState::Invalid);
    EXPECT_EQ(typingState(field(ValueKind::Hours), "10:5"), PrefixState::Acceptable);
    EXPECT_EQ(typingState(field(ValueKind::Hours), "10:"), PrefixState::Acceptable);
    EXPECT_EQ(typingState(field(ValueKind::Date), "3a"), PrefixState::Invalid);
}

TEST(TypedValue, ConversionFailuresNameTheFieldInScope)
{
    try {
        // While this scope lives, conversion errors from RP carry its place in parentheses. The
        // second block shows the same error without it.
        FieldScope campo("Divisor Mensal de 04/2024");
        RP("1-2");
        // Reached only if RP did not throw.
        ADD_FAILURE();
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "'1-2' não é um número válido (Divisor Mensal de 04/2024)");
    }
    try {
        RP("1-2");
        ADD_FAILURE();
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "'1-2' não é um número válido");
    }
}
