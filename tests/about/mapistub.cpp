// A stand-in for Simple MAPI's library (built as MAPI32.DLL beside the test
// programs and placed beside zindle.exe by the end-to-end test): its
// MAPISendMail writes everything it receives, field by field, to a text file
// and returns a status of the test's choosing, the way a mail program that
// showed the message would.
//
// The file is named by ZINDLE_MAPI_STUB_LOG, else it is mapi-stub.log beside
// the library; each call replaces it. ZINDLE_MAPI_STUB_RESULT gives the
// status (0 when unset). The format is one "field=value" line each, texts
// as they arrived (the ANSI code page), "(null)" for a null pointer.
#include <cstdio>
#include <cstdlib>
#include <string>
// clang-format off
// mapi.h uses the types that windows.h defines, so it comes after it.
#include <windows.h>
#include <mapi.h>
// clang-format on

namespace {

HMODULE ownModule()
{
    HMODULE module = nullptr;
    GetModuleHandleExW(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        reinterpret_cast<LPCWSTR>(&ownModule), &module);
    return module;
}

std::wstring logPath()
{
    wchar_t buffer[MAX_PATH * 2];
    if (GetEnvironmentVariableW(L"ZINDLE_MAPI_STUB_LOG", buffer, MAX_PATH * 2) > 0)
        return buffer;
    const DWORD length = GetModuleFileNameW(ownModule(), buffer, MAX_PATH * 2);
    std::wstring path(buffer, length);
    path.erase(path.find_last_of(L"\\/") + 1);
    return path + L"mapi-stub.log";
}

class TLog
{
public:
    TLog()
        : FFile(_wfopen(logPath().c_str(), L"wb"))
    { }
    ~TLog()
    {
        if (FFile)
            std::fclose(FFile);
    }
    TLog(const TLog &) = delete;
    TLog &operator=(const TLog &) = delete;

    void number(const char *field, unsigned long long value)
    {
        if (FFile)
            std::fprintf(FFile, "%s=%llu\n", field, value);
    }
    void text(const char *field, const char *value)
    {
        if (FFile)
            std::fprintf(FFile, "%s=%s\n", field, value ? value : "(null)");
    }
    void pointer(const char *field, const void *value)
    {
        if (FFile)
            std::fprintf(FFile, "%s=%s\n", field, value ? "(set)" : "(null)");
    }

private:
    FILE *FFile;
};

void logRecipient(TLog &log, const std::string &prefix, const MapiRecipDesc &recipient)
{
    log.number((prefix + ".ulReserved").c_str(), recipient.ulReserved);
    log.number((prefix + ".ulRecipClass").c_str(), recipient.ulRecipClass);
    log.text((prefix + ".lpszName").c_str(), recipient.lpszName);
    log.text((prefix + ".lpszAddress").c_str(), recipient.lpszAddress);
    log.number((prefix + ".ulEIDSize").c_str(), recipient.ulEIDSize);
    log.pointer((prefix + ".lpEntryID").c_str(), recipient.lpEntryID);
}

} // namespace

extern "C" __declspec(dllexport) ULONG WINAPI MAPISendMail(LHANDLE lhSession, ULONG_PTR ulUIParam,
    lpMapiMessage lpMessage, FLAGS flFlags, ULONG ulReserved)
{
    TLog log;
    log.number("lhSession", lhSession);
    log.pointer("ulUIParam", reinterpret_cast<const void *>(ulUIParam));
    log.number("flFlags", flFlags);
    log.number("ulReserved", ulReserved);
    log.pointer("lpMessage", lpMessage);
    if (lpMessage) {
        const MapiMessage &message = *lpMessage;
        log.number("message.ulReserved", message.ulReserved);
        log.text("message.lpszSubject", message.lpszSubject);
        log.text("message.lpszNoteText", message.lpszNoteText);
        log.text("message.lpszMessageType", message.lpszMessageType);
        log.text("message.lpszDateReceived", message.lpszDateReceived);
        log.text("message.lpszConversationID", message.lpszConversationID);
        log.number("message.flFlags", message.flFlags);
        log.pointer("message.lpOriginator", message.lpOriginator);
        if (message.lpOriginator)
            logRecipient(log, "originator", *message.lpOriginator);
        log.number("message.nRecipCount", message.nRecipCount);
        log.pointer("message.lpRecips", message.lpRecips);
        for (ULONG i = 0; message.lpRecips && i < message.nRecipCount; ++i)
            logRecipient(log, "recips[" + std::to_string(i) + "]", message.lpRecips[i]);
        log.number("message.nFileCount", message.nFileCount);
        log.pointer("message.lpFiles", message.lpFiles);
        for (ULONG i = 0; message.lpFiles && i < message.nFileCount; ++i) {
            const MapiFileDesc &file = message.lpFiles[i];
            const std::string prefix = "files[" + std::to_string(i) + "]";
            log.number((prefix + ".ulReserved").c_str(), file.ulReserved);
            log.number((prefix + ".flFlags").c_str(), file.flFlags);
            log.number((prefix + ".nPosition").c_str(), file.nPosition);
            log.text((prefix + ".lpszPathName").c_str(), file.lpszPathName);
            log.text((prefix + ".lpszFileName").c_str(), file.lpszFileName);
            log.pointer((prefix + ".lpFileType").c_str(), file.lpFileType);
        }
    }
    char result[32];
    if (GetEnvironmentVariableA("ZINDLE_MAPI_STUB_RESULT", result, sizeof result) > 0)
        return ULONG(std::strtoul(result, nullptr, 10));
    return SUCCESS_SUCCESS;
}
