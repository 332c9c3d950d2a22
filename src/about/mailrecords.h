// The records of a mail request, with the fields and values of the published
// Simple MAPI records MapiMessage, MapiRecipDesc and MapiFileDesc.
//
// The request is built as these records first and only then handed to the
// desktop's mail launcher (maillauncher.h), so what the launcher receives can
// be checked field by field. Text fields point at the caller's texts, which
// must outlive the records; null stands for "not given", as in the originals.
#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

namespace zindle {

// Recipient classes (ulRecipClass).
inline constexpr quint32 MAPI_ORIG = 0;
inline constexpr quint32 MAPI_TO = 1;
inline constexpr quint32 MAPI_CC = 2;
inline constexpr quint32 MAPI_BCC = 3;

// nPosition of an attachment that has no place in the message text.
inline constexpr quint32 kNoPosition = 0xFFFFFFFFu;

// The status of a request that the mail program accepted.
inline constexpr int SUCCESS_SUCCESS = 0;

struct MapiRecipDesc
{
    quint32 ulReserved = 0;
    quint32 ulRecipClass = 0;
    const QString *lpszName = nullptr;
    const QString *lpszAddress = nullptr;
    quint32 ulEIDSize = 0;
    void *lpEntryID = nullptr;
};

struct MapiFileDesc
{
    quint32 ulReserved = 0;
    quint32 flFlags = 0;
    quint32 nPosition = 0;
    const QString *lpszPathName = nullptr;
    const QString *lpszFileName = nullptr;
    void *lpFileType = nullptr;
};

struct MapiMessage
{
    quint32 ulReserved = 0;
    const QString *lpszSubject = nullptr;
    const QString *lpszNoteText = nullptr;
    const QString *lpszMessageType = nullptr;
    const QString *lpszDateReceived = nullptr;
    const QString *lpszConversationID = nullptr;
    quint32 flFlags = 0;
    MapiRecipDesc *lpOriginator = nullptr;
    quint32 nRecipCount = 0;
    MapiRecipDesc *lpRecips = nullptr;
    quint32 nFileCount = 0;
    MapiFileDesc *lpFiles = nullptr;
};

// The storage of one request: the message and the records it points at. It
// points into itself, so it stays where it was made.
struct TMailRecords
{
    TMailRecords() = default;
    TMailRecords(const TMailRecords &) = delete;
    TMailRecords &operator=(const TMailRecords &) = delete;

    MapiMessage message;
    MapiRecipDesc originator;
    std::array<MapiRecipDesc, 3> recips;
    MapiFileDesc file;
};

} // namespace zindle
