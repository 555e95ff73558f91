#include "app/Bridge.h"

#include "print/PagePolicy.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

QWebEngineScript BridgeScript() {
    QFile file(QStringLiteral(":/ordovell/bridge.js"));
    QString source = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    source.replace(QStringLiteral("@MARK@"), QString::fromLatin1(kBridgeMarker));
    source.replace(QStringLiteral("@FOCUS@"), QString::fromLatin1(kFocusMarker));
    source.replace(QStringLiteral("@TOO_LARGE@"), QString::fromLatin1(kTooLargeMarker));
    source.replace(QStringLiteral("@LIMIT@"), QString::number(kBridgeCallLimit));
    QWebEngineScript script;
    script.setName(QStringLiteral("ordovell-bridge"));
    script.setSourceCode(source);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(true);
    return script;
}

namespace {
QString Quoted(const QString& text) {
    return QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact));
}
} // namespace

QString PatchBodyCall(const QString& html) {
    return QStringLiteral("window.__ordovellPatchBody(%1[0])").arg(Quoted(html));
}

QString PutBodyCall(int number, const QString& html) {
    return QStringLiteral("window.__ordovellPutBody(%1,%2[0])").arg(number).arg(Quoted(html));
}

QString ChangeBodyCall(int number, int from, const QString& base, const QString& html) {
    const qsizetype shorter = std::min(base.size(), html.size());
    const QChar* a = base.constData();
    const QChar* b = html.constData();
    const qsizetype head = std::mismatch(a, a + shorter, b).first - a;
    qsizetype tail = 0;
    while (tail < shorter - head && a[base.size() - 1 - tail] == b[html.size() - 1 - tail]) ++tail;
    return QStringLiteral("window.__ordovellChangeBody(%1,%2,%3,%4,%5[0])")
        .arg(number)
        .arg(from)
        .arg(head)
        .arg(tail)
        .arg(Quoted(html.mid(head, html.size() - head - tail)));
}

QString ReadPageCall() {
    return QStringLiteral("window.__ordovellSnapshot ? window.__ordovellSnapshot() : ''");
}
