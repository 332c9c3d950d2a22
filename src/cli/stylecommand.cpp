#include "stylecommand.h"

#include "commanderrors.h"
#include "documentexport.h"
#include "documentstyling.h"
#include "exportformat.h"
#include "fontfamilies.h"
#include "inputtext.h"
#include "linebreaks.h"
#include "quotedtext.h"
#include "random.h"
#include "stylecommandline.h"
#include "stylejob.h"
#include "terminalprogress.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextDocument>
#include <QTextStream>
#include <cstdio>
#include <memory>

namespace zindle {

namespace {

using namespace Qt::StringLiterals;

void print(FILE *stream, const QString &text)
{
    QTextStream(stream) << text;
}

QString programName()
{
    return QCoreApplication::applicationName();
}

TExportFormat outputFormat(const QString &output)
{
    const std::optional<TExportFormat> format = exportFormatOfPath(output);
    if (!format)
        throw EUsageError(
            u"Cannot tell the format of %1: its extension is none of "
            ".rtf .html .pdf .png .svg"_s.arg(quotedText(QDir::toNativeSeparators(output))));
    return *format;
}

void writeStyledText(const TStyleOptions &options)
{
    const TStyleJob job = styleJobFor(options, startingSettings(options), installedFamilies());
    const TExportFormat format = outputFormat(options.output);
    const QString text = readInputText(options.input);

    if (options.seed)
        seedRandom(*options.seed);
    else
        Randomize();
    auto document = std::make_unique<QTextDocument>();
    // Lines break where the window's editor breaks them.
    wrapWordsOrAnywhere(*document, 0, 0, 0, TWrappedText::New);
    // RTF and HTML are written from the characters and their formats alone.
    // Qt lays out no document whose page has no size, so the text is never
    // shaped, which would cost far more than the styling itself.
    if (!isDrawnFormat(format))
        document->setPageSize(QSizeF(0, 0));
    styleDocument(document.get(), text, job);

    // The same pages as the window's Export... writes.
    TTerminalProgress progress(stderr, u"Writing %1"_s.arg(QFileInfo(options.output).fileName()));
    const TExportOutcome outcome = exportDocumentFiles(
        std::move(document), format, options.output, qreal(options.widthPx), progress);
    if (!outcome.error.isEmpty())
        throw EFileError(outcome.error);
}

// The message as a line of standard error, after the program's name.
QString errorLine(const QString &message)
{
    return u"%1: %2\n"_s.arg(programName(), message);
}

} // namespace

int runStyleCommand(const QStringList &arguments)
{
    TStyleCommandLine commandLine;
    try {
        const TStyleOptions options = commandLine.parse(arguments);
        if (options.help) {
            print(stdout, commandLine.helpText());
            return kExitOk;
        }
        if (options.version) {
            print(stdout, u"%1 %2\n"_s.arg(programName(), QCoreApplication::applicationVersion()));
            return kExitOk;
        }
        writeStyledText(options);
        return kExitOk;
    } catch (const EUsageError &error) {
        print(stderr, errorLine(error.message()) + u"Try \"%1 --help\".\n"_s.arg(programName()));
        return kExitUsageError;
    } catch (const EFileError &error) {
        print(stderr, errorLine(error.message()));
        return kExitFileError;
    }
}

} // namespace zindle
