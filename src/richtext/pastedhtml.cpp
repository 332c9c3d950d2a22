#include "pastedhtml.h"

#include "htmlfontstyle.h"
#include "htmlstylesheet.h"
#include "pastedcharacters.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>
#include <libxml/HTMLparser.h>
#include <libxml/parserInternals.h>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace zindle {

namespace {

enum class TElementKind {
    Inline,
    Block, // a paragraph of its own
    Cell, // parted from the cell before it by a tab
    LineBreak,
    NoText, // shows no text of its own: its content is left out
};

TElementKind elementKind(const QString &tag)
{
    static const QSet<QString> kBlocks { u"address"_s, u"article"_s, u"aside"_s, u"blockquote"_s,
        u"body"_s, u"caption"_s, u"center"_s, u"dd"_s, u"details"_s, u"dialog"_s, u"dir"_s,
        u"div"_s, u"dl"_s, u"dt"_s, u"fieldset"_s, u"figcaption"_s, u"figure"_s, u"footer"_s,
        u"form"_s, u"h1"_s, u"h2"_s, u"h3"_s, u"h4"_s, u"h5"_s, u"h6"_s, u"header"_s, u"hgroup"_s,
        u"hr"_s, u"html"_s, u"legend"_s, u"li"_s, u"listing"_s, u"main"_s, u"menu"_s, u"nav"_s,
        u"ol"_s, u"p"_s, u"plaintext"_s, u"pre"_s, u"section"_s, u"summary"_s, u"table"_s,
        u"tbody"_s, u"tfoot"_s, u"thead"_s, u"tr"_s, u"ul"_s, u"xmp"_s };
    static const QSet<QString> kNoText { u"applet"_s, u"area"_s, u"audio"_s, u"base"_s, u"canvas"_s,
        u"datalist"_s, u"embed"_s, u"frame"_s, u"frameset"_s, u"head"_s, u"iframe"_s, u"img"_s,
        u"input"_s, u"link"_s, u"map"_s, u"math"_s, u"meta"_s, u"noembed"_s, u"noframes"_s,
        u"noscript"_s, u"object"_s, u"param"_s, u"picture"_s, u"script"_s, u"select"_s, u"source"_s,
        u"style"_s, u"svg"_s, u"template"_s, u"textarea"_s, u"title"_s, u"track"_s, u"video"_s };
    if (tag == u"br")
        return TElementKind::LineBreak;
    if (tag == u"td" || tag == u"th")
        return TElementKind::Cell;
    if (kBlocks.contains(tag))
        return TElementKind::Block;
    if (kNoText.contains(tag))
        return TElementKind::NoText;
    return TElementKind::Inline;
}

// The parser's UTF-8 as text. QString::fromUtf8() would drop a U+FEFF at
// the start, taking it for a byte order mark; but the parser hands the text
// over in pieces, and one there is a character of the text.
QString fromXml(const xmlChar *text, qsizetype length)
{
    QStringDecoder decoder(QStringDecoder::Utf8,
        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(reinterpret_cast<const char *>(text), length));
}

QString fromXml(const xmlChar *text)
{
    return fromXml(text, qsizetype(qstrlen(reinterpret_cast<const char *>(text))));
}

// An element's name as the parser gave it and in lower case, and what its
// kind gives it.
struct TTag
{
    QByteArray given;
    QString name;
    TElementKind kind;
    THtmlElementDefaults defaults;
};

// The tags of one parse. The parser hands every tag name over from its own
// dictionary, the same pointer each time, so a pasted table of a million
// cells reads its name and kind once instead of a million times; the name
// behind a pointer is compared all the same, as the parser promises nothing.
class TTagNames final
{
public:
    const TTag &tag(const xmlChar *given)
    {
        const char *text = reinterpret_cast<const char *>(given);
        auto found = FTags.find(given);
        if (found != FTags.end() && found->given == text)
            return *found;
        // HTML with ever new tag names gains nothing from the memory.
        if (found == FTags.end() && FTags.size() >= kMaxRememberedTags)
            FTags.clear();
        const QString name = QString::fromUtf8(text).toLower();
        return *FTags.insert(
            given, TTag { QByteArray(text), name, elementKind(name), elementDefaults(name) });
    }

private:
    static constexpr qsizetype kMaxRememberedTags = 4096;

    QHash<const xmlChar *, TTag> FTags;
};

// Turns the parser's events into the pasted text. Breaks and separators are
// held until text follows them, so that a paste neither starts nor ends with
// an empty line that the HTML does not show.
class TPastedHtmlReader final
{
public:
    explicit TPastedHtmlReader(double editorPoints)
        : FEditorPoints(editorPoints)
    {
        FStyles.push_back(rootFontStyle(editorPoints));
    }

    // The parser whose events the reader takes, which it stops once the
    // text is full.
    void readFrom(htmlParserCtxtPtr parser) { FParser = parser; }

    void startElement(const xmlChar *name, const xmlChar **attributes)
    {
        const TTag &tag = FTagNames.tag(name);
        ++FDepth;
        if (tag.name == u"style")
            FReadingStyleSheet = isScreenStyleSheet(attributes);
        const TElementKind kind = tag.kind;
        if (FDepth <= kMaxStyledNesting) {
            FStyles.push_back(elementStyle(tag, attributes));
            if (kind == TElementKind::NoText)
                FStyles.back().hidden = true;
        } else if (kind == TElementKind::NoText && FHiddenFrom == 0) {
            FHiddenFrom = FDepth;
        }
        if (hidden())
            return;
        switch (kind) {
        case TElementKind::Block:
            boundary();
            break;
        case TElementKind::Cell:
            if (FLineHasContent)
                FPendingSeparator = u'\t';
            break;
        case TElementKind::LineBreak:
            holdLineBreak(formatOf(FStyles.back()));
            FPendingSeparator = QChar();
            break;
        case TElementKind::Inline:
        case TElementKind::NoText:
            break;
        }
    }

    void endElement(const xmlChar *name)
    {
        if (FDepth == 0)
            return;
        const TTag &tag = FTagNames.tag(name);
        if (tag.name == u"style" && FReadingStyleSheet) {
            FStyleSheet.addRules(FStyleSheetText);
            FStyleSheetText.clear();
            FReadingStyleSheet = false;
        }
        const bool wasHidden = hidden();
        if (FDepth <= kMaxStyledNesting)
            FStyles.pop_back();
        if (FDepth == FHiddenFrom)
            FHiddenFrom = 0;
        --FDepth;
        if (!wasHidden && tag.kind == TElementKind::Block)
            boundary();
    }

    void characters(QStringView text)
    {
        if (FReadingStyleSheet) {
            FStyleSheetText.append(text.first(
                std::min(text.size(), kMaxStyleSheetCharacters - FStyleSheetText.size())));
            return;
        }
        if (hidden() || FPasted.leftOut.end)
            return;
        const THtmlFontStyle &style = FStyles.back();
        const TPastedFormat format = formatOf(style);
        for (qsizetype i = 0; i < text.size();) {
            if (isHtmlSpace(text[i])) {
                whiteSpace(
                    text[i], i + 1 < text.size() ? text[i + 1] : QChar(), style.space, format);
                ++i;
                continue;
            }
            const qsizetype end = keptTextEnd(text, i, style.space);
            append(text.sliced(i, end - i), format);
            i = end;
        }
    }

    TPastedText result()
    {
        FPasted.leftOut.parts = boundCharacterLengths(FPasted.text, FPasted.runs);
        return std::move(FPasted);
    }

    // The HTML was longer than the paste reads.
    void markCut() { FPasted.leftOut.end = true; }

private:
    // The font style of an element, as its attributes and kind make it.
    THtmlFontStyle elementStyle(const TTag &tag, const xmlChar **attributes)
    {
        const THtmlFontStyle &inherited = FStyles.back();
        THtmlFontStyle style = inherited;
        applyElementDefaults(style, tag.defaults);
        const bool isFont = tag.name == u"font";
        QString face;
        QString size;
        const xmlChar *declarations = nullptr;
        const xmlChar *classes = nullptr;
        for (const xmlChar **attribute = attributes; attribute && attribute[0]; attribute += 2) {
            const char *name = reinterpret_cast<const char *>(attribute[0]);
            if (qstrcmp(name, "hidden") == 0)
                style.hidden = true;
            if (!attribute[1])
                continue;
            if (qstrcmp(name, "style") == 0)
                declarations = attribute[1];
            else if (qstrcmp(name, "class") == 0)
                classes = attribute[1];
            else if (isFont && qstrcmp(name, "face") == 0)
                face = fromXml(attribute[1]);
            else if (isFont && qstrcmp(name, "size") == 0)
                size = fromXml(attribute[1]);
        }
        if (isFont)
            applyFontAttributes(style, face, size, FEditorPoints);
        // Then the style sheet's rules, which win over what the element says.
        if (!FStyleSheet.isEmpty()) {
            const QString classNames = classes ? fromXml(classes) : QString();
            applyDeclarations(
                style, inherited, FStyleSheet.matching(tag.name, classNames), FEditorPoints);
        }
        // The style attribute comes last: it wins over what the element says.
        if (declarations)
            applyDeclarations(style, inherited, declared(fromXml(declarations)), FEditorPoints);
        return style;
    }

    const THtmlDeclarations &declared(const QString &styleAttribute)
    {
        auto found = FDeclared.constFind(styleAttribute);
        if (found != FDeclared.cend())
            return *found;
        // A paste that never repeats itself gains nothing from the memory.
        if (FDeclared.size() >= kMaxRememberedStyles)
            FDeclared.clear();
        return *FDeclared.insert(styleAttribute, readStyleAttribute(styleAttribute));
    }

    // Whether a <style> element's rules are for the screen: those for print
    // or speech alone are not.
    static bool isScreenStyleSheet(const xmlChar **attributes)
    {
        for (const xmlChar **attribute = attributes; attribute && attribute[0]; attribute += 2) {
            const char *name = reinterpret_cast<const char *>(attribute[0]);
            if (!attribute[1])
                continue;
            const QString value = fromXml(attribute[1]).toLower();
            if (qstrcmp(name, "type") == 0 && !value.trimmed().isEmpty()
                && value.trimmed() != u"text/css")
                return false;
            if (qstrcmp(name, "media") == 0 && !value.trimmed().isEmpty()
                && !value.contains(u"screen") && !value.contains(u"all"))
                return false;
        }
        return true;
    }

    static bool isHtmlSpace(QChar c)
    {
        return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
    }

    // Where the text from a word on stands in the paste just as it is written,
    // up to the end of its last word: words with the single spaces between
    // them that collapsing keeps, or, where white space is kept, with every
    // space and tab. The reading puts such a piece out at once.
    static qsizetype keptTextEnd(QStringView text, qsizetype from, THtmlSpace space)
    {
        qsizetype end = from;
        for (qsizetype i = from; i < text.size(); ++i) {
            const QChar c = text[i];
            if (!isHtmlSpace(c)) {
                end = i + 1;
                continue;
            }
            const bool kept = space == THtmlSpace::Keep
                ? c == u' ' || c == u'\t'
                : c == u' ' && i + 1 < text.size() && !isHtmlSpace(text[i + 1]);
            if (!kept)
                break;
        }
        return end;
    }

    bool hidden() const { return FStyles.back().hidden || FHiddenFrom != 0; }

    void whiteSpace(QChar c, QChar next, THtmlSpace space, const TPastedFormat &format)
    {
        const bool lineEnd = c == u'\n' || c == u'\r';
        if (space != THtmlSpace::Collapse && lineEnd) {
            // CR LF is one line end.
            if (c == u'\r' && next == u'\n')
                return;
            append(QString(QChar::ParagraphSeparator), format);
            FParagraphHasContent = false;
            FLineHasContent = false;
            return;
        }
        if (space == THtmlSpace::Keep) {
            append(c == u'\t' ? u"\t"_s : u" "_s, format);
            return;
        }
        // A collapsed space stands only between two pieces of a line's text.
        if (FLineHasContent && FPendingLineBreaks.empty() && FPendingSeparator.isNull()) {
            FPendingSeparator = u' ';
            FSeparatorFormat = format;
        }
    }

    // The edge of a block: what follows starts a new paragraph, if anything
    // stood in this one.
    void boundary()
    {
        if (!FPendingLineBreaks.empty()) {
            // A <br> that ends a block makes no line of its own, but a block
            // holding only one is an empty line.
            if (--FPendingLineBreaks.back().count == 0)
                FPendingLineBreaks.pop_back();
            startContent(FSeparatorFormat);
        }
        FPendingSeparator = QChar();
        if (FParagraphHasContent) {
            FNeedParagraph = true;
            FLineHasContent = false;
        }
    }

    // Puts out the breaks and the separator held before new content.
    void startContent(const TPastedFormat &format)
    {
        if (FNeedParagraph) {
            FNeedParagraph = false;
            put(QString(QChar::ParagraphSeparator), format);
        }
        // Each line break in the face of the element it stands in.
        for (const TLineBreaks &breaks : FPendingLineBreaks) {
            put(QString(std::min(breaks.count, kMaxPastedCharacters), QChar::LineSeparator),
                breaks.format);
        }
        FPendingLineBreaks.clear();
        if (!FPendingSeparator.isNull()) {
            const QChar separator = FPendingSeparator;
            FPendingSeparator = QChar();
            put(QString(separator), FSeparatorFormat);
        }
        FParagraphHasContent = true;
    }

    static TPastedFormat formatOf(const THtmlFontStyle &style)
    {
        return { style.families, style.sizeGiven ? style.points : 0 };
    }

    void holdLineBreak(const TPastedFormat &format)
    {
        if (!FPendingLineBreaks.empty() && FPendingLineBreaks.back().format == format)
            ++FPendingLineBreaks.back().count;
        else
            FPendingLineBreaks.push_back({ format, 1 });
    }

    void append(QStringView text, const TPastedFormat &format)
    {
        startContent(format);
        put(text, format);
        FLineHasContent = true;
    }

    void put(QStringView text, const TPastedFormat &format)
    {
        if (FPasted.leftOut.end)
            return;
        const qsizetype before = FPasted.text.size();
        if (!appendPastedCharacters(FPasted.text, text)) {
            FPasted.leftOut.end = true;
            xmlStopParser(FParser);
        }
        const qsizetype added = FPasted.text.size() - before;
        if (added == 0)
            return;
        if (!FPasted.runs.empty() && FPasted.runs.back().format == format)
            FPasted.runs.back().length += added;
        else
            FPasted.runs.push_back({ added, format });
    }

    static constexpr qsizetype kMaxRememberedStyles = 4096;

    htmlParserCtxtPtr FParser = nullptr;
    double FEditorPoints;
    TTagNames FTagNames;
    QHash<QString, THtmlDeclarations> FDeclared;
    THtmlStyleSheet FStyleSheet;
    // Whether the text read is a style sheet's, and what of it was read.
    bool FReadingStyleSheet = false;
    QString FStyleSheetText;
    TPastedText FPasted;
    // The styles of the open elements up to kMaxStyledNesting, the root's
    // first.
    std::vector<THtmlFontStyle> FStyles;
    int FDepth = 0;
    // The depth of a textless element opened deeper than the styles go.
    int FHiddenFrom = 0;
    bool FNeedParagraph = false;
    bool FParagraphHasContent = false;
    bool FLineHasContent = false;
    // Line breaks held until text follows them, by their faces in order.
    struct TLineBreaks
    {
        TPastedFormat format;
        qsizetype count = 0;
    };
    std::vector<TLineBreaks> FPendingLineBreaks;
    QChar FPendingSeparator;
    TPastedFormat FSeparatorFormat;
};

TPastedHtmlReader *readerOf(void *context)
{
    return static_cast<TPastedHtmlReader *>(context);
}

void onStartElement(void *context, const xmlChar *name, const xmlChar **attributes)
{
    readerOf(context)->startElement(name, attributes);
}

void onEndElement(void *context, const xmlChar *name)
{
    readerOf(context)->endElement(name);
}

void onCharacters(void *context, const xmlChar *text, int length)
{
    readerOf(context)->characters(fromXml(text, length));
}

htmlSAXHandler readerEvents()
{
    htmlSAXHandler events {};
    events.startElement = onStartElement;
    events.endElement = onEndElement;
    events.characters = onCharacters;
    events.ignorableWhitespace = onCharacters;
    // Script and style content; the reader leaves it out.
    events.cdataBlock = onCharacters;
    events.initialized = XML_SAX2_MAGIC;
    return events;
}

// Broken HTML is read as a browser would show it; the parser's complaints
// about it are of no use to a paste and go unsaid. The text is UTF-8
// whatever a <meta> in it claims: the clipboard handed it over as text
// already.
constexpr int kParserOptions = HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING
    | HTML_PARSE_NONET | HTML_PARSE_NOIMPLIED | HTML_PARSE_IGNORE_ENC;

using TParser = std::unique_ptr<htmlParserCtxt, void (*)(htmlParserCtxtPtr)>;

// Hands the reader the parser's events for the whole of utf8; false when
// no parser could be made.
bool readWithParser(const QByteArray &utf8, TPastedHtmlReader &reader)
{
    htmlSAXHandler events = readerEvents();
#if LIBXML_VERSION >= 21100
    const TParser parser(htmlNewSAXParserCtxt(&events, &reader), htmlFreeParserCtxt);
    if (!parser)
        return false;
    reader.readFrom(parser.get());
    // The events build no document; should a later libxml2 make one anyway,
    // it goes at once.
    xmlFreeDoc(htmlCtxtReadMemory(
        parser.get(), utf8.constData(), int(utf8.size()), nullptr, "UTF-8", kParserOptions));
#else
    // Before 2.11 libxml2 makes no parser context for a text in memory that
    // takes events of one's own: they are put into it as libxml2's own
    // htmlSAXParseDoc puts them. Its push parser, which does take them, ends
    // the text at the first element closed at the top without an implied
    // <body> around it.
    const TParser parser(
        htmlCreateMemoryParserCtxt(utf8.constData(), int(utf8.size())), htmlFreeParserCtxt);
    if (!parser)
        return false;
    *parser->sax = events;
    parser->userData = &reader;
    reader.readFrom(parser.get());
    xmlSwitchEncoding(parser.get(), XML_CHAR_ENCODING_UTF8);
    htmlCtxtUseOptions(parser.get(), kParserOptions);
    htmlParseDocument(parser.get());
#endif
    return true;
}

// The HTML as UTF-8, at most kMaxPastedHtmlBytes long and never ending inside
// a character.
QByteArray boundedUtf8(QStringView html, bool *cut)
{
    QByteArray utf8 = html.toUtf8();
    *cut = utf8.size() > kMaxPastedHtmlBytes;
    if (*cut) {
        qsizetype end = kMaxPastedHtmlBytes;
        while (end > 0 && (uchar(utf8[end]) & 0xC0) == 0x80)
            --end;
        utf8.truncate(end);
    }
    return utf8;
}

} // namespace

TPastedText readPastedHtml(QStringView html, double editorPoints)
{
    bool htmlCut = false;
    const QByteArray utf8 = boundedUtf8(html, &htmlCut);
    TPastedHtmlReader reader(editorPoints);
    if (!readWithParser(utf8, reader))
        return {};
    if (htmlCut)
        reader.markCut();
    return reader.result();
}

} // namespace zindle
