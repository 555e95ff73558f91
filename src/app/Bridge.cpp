/*
 * Builds the script injected into the pages and the JavaScript text of the calls made to them. A
 * new body goes over either whole (PutBodyCall) or as changes against a base text
 * (ChangeBodyCall). For the changes, BodyEdits compares the two texts, ChangeBodyArguments writes
 * the differences as JSON, and ChangeBodyCall wraps them in the call. The functions only return
 * text or a script object; running it is left to the caller.
 */
#include "app/Bridge.h"

#include "desk/PagePolicy.h"
#include "render/PageCompat.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <unordered_map>

QWebEngineScript BridgeScript() {
    QFile file(QStringLiteral(":/ordovell/bridge.js"));
    // A resource that does not open leaves the source empty, and the script then does nothing.
    QString source = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    source.replace(QStringLiteral("@MARK@"), QString::fromLatin1(kBridgeMarker));
    source.replace(QStringLiteral("@FOCUS@"), QString::fromLatin1(kFocusMarker));
    source.replace(QStringLiteral("@TOO_LARGE@"), QString::fromLatin1(kTooLargeMarker));
    source.replace(QStringLiteral("@LIMIT@"), QString::number(kBridgeCallLimit));
    source.replace(QStringLiteral("@LONG_WORD@"), QString::number(kLongWord));
    source.replace(QStringLiteral("@LONG_WORD_MARK@"), QString::fromLatin1(kLongWordMark));
    QWebEngineScript script;
    script.setName(QStringLiteral("ordovell-bridge"));
    script.setSourceCode(source);
    // DocumentCreation puts the script ahead of the page's own scripts; MainWorld lets both see
    // the same window object.
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(true);
    return script;
}

namespace {
QString Quoted(const QString& text) {
    // The text is wrapped in an array because QJsonDocument holds only an array or an object at
    // the top; the caller takes it out again with [0].
    return QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact));
}
} // namespace

QString PutBodyCall(int number, const QString& html) {
    // The html goes in last: a "%1" or "%2" inside it would otherwise be taken for a place to
    // fill.
    return QStringLiteral("window.__ordovellPutBody(%1,%2[0])").arg(number).arg(Quoted(html));
}

namespace {
// A window's characters hashed as a polynomial over 64-bit words.
constexpr qsizetype kAnchor = 32;
constexpr quint64 kHashBase = 1000003;

quint64 HashOf(const QChar* text) {
    quint64 h = 0;
    // Overflow is meant: the hash is taken modulo 2^64, which the rolling steps in FindAnchor rely
    // on too.
    for (qsizetype k = 0; k < kAnchor; ++k) h = h * kHashBase + text[k].unicode();
    return h;
}

// The first place, searching at most `reach` characters on from a and from
// b, where kAnchor characters of a equal kAnchor characters of b: the offsets
// into a and b, or false.
bool FindAnchor(const QChar* a, qsizetype aLength, const QChar* b, qsizetype bLength, qsizetype reach,
                qsizetype* inA, qsizetype* inB) {
    // The last offset at which a whole window still fits; negative when fewer than kAnchor
    // characters are left.
    const qsizetype lastA = std::min(reach, aLength - kAnchor);
    const qsizetype lastB = std::min(reach, bLength - kAnchor);
    if (lastA < 0 || lastB < 0) return false;
    quint64 power = 1;  // kHashBase to the power kAnchor - 1
    for (qsizetype k = 1; k < kAnchor; ++k) power *= kHashBase;
    std::unordered_map<quint64, qsizetype> starts;
    starts.reserve(static_cast<size_t>(lastB + 1));
    quint64 h = HashOf(b);
    for (qsizetype k = 0;; ++k) {
        // emplace keeps the first offset of a repeated window, so the earliest place in b wins.
        starts.emplace(h, k);
        if (k == lastB) break;
        // Rolls the window on by one: the leading character's share is taken off, the rest moves
        // up and the next character comes in.
        h = (h - b[k].unicode() * power) * kHashBase + b[k + kAnchor].unicode();
    }
    h = HashOf(a);
    for (qsizetype k = 0;; ++k) {
        const auto found = starts.find(h);
        // Equal hashes do not prove equal text, so the characters themselves are compared.
        if (found != starts.end() && std::equal(a + k, a + k + kAnchor, b + found->second)) {
            *inA = k;
            *inB = found->second;
            return true;
        }
        if (k == lastA) return false;
        h = (h - a[k].unicode() * power) * kHashBase + a[k + kAnchor].unicode();
    }
}
} // namespace

std::vector<BodyEdit> BodyEdits(const QString& base, const QString& html) {
    const QChar* a = base.constData();
    const QChar* b = html.constData();
    const qsizetype shorter = std::min(base.size(), html.size());
    const qsizetype head = std::mismatch(a, a + shorter, b).first - a;
    // The tail stops short of the head, so the two never overlap: "aa" to "aaa" gives head 2 and
    // tail 0, hence the single edit {2, 2, 2, 3}, an insertion.
    qsizetype tail = 0;
    while (tail < shorter - head && a[base.size() - 1 - tail] == b[html.size() - 1 - tail]) ++tail;
    const qsizetype aEnd = base.size() - tail, bEnd = html.size() - tail;
    std::vector<BodyEdit> edits;
    qsizetype i = head, j = head;
    while (i < aEnd || j < bEnd) {
        // The texts differ at i and j: the change ends where they run
        // alike again, looked for near first, then further.
        qsizetype inA = 0, inB = 0;
        bool found = false;
        for (qsizetype reach : {qsizetype(64), qsizetype(1024), qsizetype(16384)})
            if ((found = FindAnchor(a + i, aEnd - i, b + j, bEnd - j, reach, &inA, &inB))) break;
        // With no anchor, or kMaxBodyEdits edits already made, one last edit replaces all that
        // remains before the common tail.
        if (!found || edits.size() >= kMaxBodyEdits) {
            edits.push_back({i, aEnd, j, bEnd});
            break;
        }
        edits.push_back({i, i + inA, j, j + inB});
        // The anchor makes the loop below advance by at least kAnchor characters, so each round
        // gets further.
        i += inA;
        j += inB;
        while (i < aEnd && j < bEnd && a[i] == b[j]) ++i, ++j;
    }
    return edits;
}

QString ChangeBodyArguments(const QString& base, const QString& html) {
    QString places;
    QJsonArray texts;
    for (const BodyEdit& edit : BodyEdits(base, html)) {
        if (!places.isEmpty()) places += QLatin1Char(',');
        // Offsets count in the base as it was, not shifted by earlier edits. "aa" to "aaa" gives
        // [2,2],["a"]; equal texts give [],[].
        places += QString::number(edit.start) + QLatin1Char(',') + QString::number(edit.end);
        texts.append(html.mid(edit.from, edit.to - edit.from));
    }
    // Both values go in with one arg call, so a "%1" in the page's text stays as it is.
    return QStringLiteral("[%1],%2").arg(places, QString::fromUtf8(QJsonDocument(texts).toJson(QJsonDocument::Compact)));
}

QString ChangeBodyCall(int number, int from, const QString& arguments) {
    return QStringLiteral("window.__ordovellChangeBody(%1,%2,%3)").arg(number).arg(from).arg(arguments);
}

QString ChangeBodyCall(int number, int from, const QString& base, const QString& html) {
    return ChangeBodyCall(number, from, ChangeBodyArguments(base, html));
}

QString ReadPageCall() {
    // Gives an empty string, not a script error, in a page without the function.
    return QStringLiteral("window.__ordovellSnapshot ? window.__ordovellSnapshot() : ''");
}

QString KeysSeenCall() {
    return QStringLiteral("window.__ordovellKeysSeen ? window.__ordovellKeysSeen() : -1");
}
