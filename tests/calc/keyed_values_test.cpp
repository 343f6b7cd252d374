// The values the user chose for the rows of a rebuilt list, found again by
// the rows' keys: repeated keys told apart by their order, a period whose
// dates moved, and rows that come or go.
#include <gtest/gtest.h>

#include "calc/keyed_values.h"

using namespace calc;

TEST(KeyedValues, EachRowFindsItsOwnValue)
{
    using Valores = std::vector<std::string>;
    struct Caso {
        const char* nome;
        std::vector<ValorComChave> antigos;
        Valores chaves;
        Valores esperados;
    };
    const Caso casos[] = {
        {"rows that moved", {{"a", "1"}, {"b", "2"}, {"c", "3"}}, {"c", "a", "b"}, {"3", "1", "2"}},
        {"a repeated key, in order", {{"a", "40"}, {"a", "5"}}, {"a", "a"}, {"40", "5"}},
        {"a repeated key among others",
         {{"x", "1"}, {"a", "40"}, {"y", "2"}, {"a", "5"}},
         {"a", "y", "a", "x"},
         {"40", "2", "5", "1"}},
        {"one row of the key less", {{"a", "40"}, {"a", "5"}, {"b", "7"}}, {"a", "b"}, {"40", "7"}},
        {"one row of the key more", {{"a", "40"}, {"b", "7"}}, {"a", "a", "b"}, {"40", "-", "7"}},
        // A period whose dates moved keeps the value of the row it replaces,
        // unless that row's key is still there or it held nothing.
        {"a moved period", {{"a", "1"}, {"b", "2"}}, {"a", "c"}, {"1", "2"}},
        {"the old row still followed", {{"a", "1"}, {"b", "2"}}, {"b", "c"}, {"2", "-"}},
        {"an empty old row", {{"a", ""}, {"b", "2"}}, {"c", "b"}, {"-", "2"}},
        {"the second of a repeated key moved", {{"a", "40"}, {"a", "5"}}, {"a", "c"}, {"40", "5"}},
        {"nothing before", {}, {"a", "b"}, {"-", "-"}},
    };
    for (const Caso& c : casos) EXPECT_EQ(valoresPorChave(c.antigos, c.chaves, "-"), c.esperados) << c.nome;
}
