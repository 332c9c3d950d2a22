#include "mailprogram.h"
#include "simplemapi.h"

#include <QByteArray>
#include <array>
#include <optional>
#include <string>
// clang-format off
// mapi.h uses the types that windows.h defines, so it comes after it.
#include <windows.h>
#include <mapi.h>
// clang-format on

namespace zindle {

namespace {

QString &libraryNameSetting()
{
    static QString name = QString::fromUtf16(kDefaultMapiLibrary);
    return name;
}

// MAPI's records for one request, with the ANSI texts they point at; it
// points into itself, so it stays where it was made.
class TNativeMail
{
public:
    explicit TNativeMail(const MapiMessage &message)
    {
        FMessage = ::MapiMessage {};
        FMessage.lpszSubject = text(message.lpszSubject);
        FMessage.lpszNoteText = text(message.lpszNoteText);
        if (message.lpOriginator) {
            FOriginator = recipient(*message.lpOriginator);
            FMessage.lpOriginator = &FOriginator;
        }
        const ULONG count = qMin<ULONG>(message.nRecipCount, ULONG(FRecips.size()));
        for (ULONG i = 0; i < count; ++i)
            FRecips[i] = recipient(message.lpRecips[i]);
        FMessage.nRecipCount = count;
        FMessage.lpRecips = count > 0 ? FRecips.data() : nullptr;
        if (message.nFileCount > 0) {
            FFile = ::MapiFileDesc {};
            FFile.nPosition = ULONG(message.lpFiles[0].nPosition);
            FFile.lpszPathName = text(message.lpFiles[0].lpszPathName);
            FMessage.nFileCount = 1;
            FMessage.lpFiles = &FFile;
        }
    }
    TNativeMail(const TNativeMail &) = delete;
    TNativeMail &operator=(const TNativeMail &) = delete;

    ::MapiMessage *message() { return &FMessage; }

private:
    // Null stays null; a text is kept in the ANSI code page, as MAPI's
    // records carry it.
    LPSTR text(const QString *value)
    {
        if (!value)
            return nullptr;
        FTexts[FTextCount] = value->toLocal8Bit();
        return FTexts[FTextCount++].data();
    }

    ::MapiRecipDesc recipient(const MapiRecipDesc &from)
    {
        ::MapiRecipDesc to {};
        to.ulReserved = 0;
        to.ulRecipClass = from.ulRecipClass;
        to.lpszName = text(from.lpszName);
        to.lpszAddress = text(from.lpszAddress);
        to.ulEIDSize = 0;
        to.lpEntryID = nullptr;
        return to;
    }

    ::MapiMessage FMessage {};
    ::MapiRecipDesc FOriginator {};
    std::array<::MapiRecipDesc, 3> FRecips {};
    ::MapiFileDesc FFile {};
    // Subject, text, two per originator and recipient, one path.
    std::array<QByteArray, 11> FTexts;
    std::size_t FTextCount = 0;
};

class TLibrary
{
public:
    explicit TLibrary(const QString &name)
        : FModule(LoadLibraryW(reinterpret_cast<LPCWSTR>(name.utf16())))
    { }
    ~TLibrary()
    {
        if (FModule)
            FreeLibrary(FModule);
    }
    TLibrary(const TLibrary &) = delete;
    TLibrary &operator=(const TLibrary &) = delete;
    HMODULE get() const { return FModule; }

private:
    HMODULE FModule;
};

} // namespace

QString mapiLibraryName()
{
    return libraryNameSetting();
}

void setMapiLibraryName(const QString &name)
{
    libraryNameSetting() = name;
}

bool mailProgramTookRequest(int status)
{
    // A cancel in the mail program's own window comes back as
    // MAPI_USER_ABORT: the program was there. The library's absence and
    // MAPI's failures (MAPI_E_FAILURE when no mail program is set up, a
    // failed log-on) mean no program took it. A library without
    // MAPISendMail also gives 1, MAPI_USER_ABORT's value, and so passes
    // for a cancel.
    return status == SUCCESS_SUCCESS || status == MAPI_USER_ABORT;
}

int launchMailProgram(const MapiMessage &message)
{
    // The whole message exists before the library is loaded.
    TNativeMail mail(message);
    const TLibrary library(mapiLibraryName());
    if (!library.get())
        return kMapiLibraryNotLoaded;
    const FARPROC entry = GetProcAddress(library.get(), "MAPISendMail");
    if (!entry)
        return kMapiEntryPointMissing;
    // Through the generic function type, which converts to any other.
    const auto send = reinterpret_cast<LPMAPISENDMAIL>(reinterpret_cast<void (*)()>(entry));
    // The window that is active now (the About dialog) owns the mail
    // program's windows while the call lasts.
    const auto owner = reinterpret_cast<ULONG_PTR>(GetActiveWindow());
    return int(send(0, owner, mail.message(), kMapiSendFlags, 0));
}

} // namespace zindle
