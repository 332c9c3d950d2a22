// The text that every benchmark run styles.
#pragma once

#include <QString>

// Words of letters with a space after each, n characters in all.
QString BenchText(qsizetype n);
