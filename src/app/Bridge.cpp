#include "app/Bridge.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

QWebEngineScript BridgeScript() {
    QFile file(QStringLiteral(":/ordovell/bridge.js"));
    QString source = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    source.replace(QStringLiteral("@MARK@"), QString::fromLatin1(kBridgeMarker));
    source.replace(QStringLiteral("@FOCUS@"), QString::fromLatin1(kFocusMarker));
    QWebEngineScript script;
    script.setName(QStringLiteral("ordovell-bridge"));
    script.setSourceCode(source);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(true);
    return script;
}

QString PatchBodyCall(const QString& html) {
    const QByteArray quoted = QJsonDocument(QJsonArray{html}).toJson(QJsonDocument::Compact);
    return QStringLiteral("window.__ordovellPatchBody(%1[0])").arg(QString::fromUtf8(quoted));
}
