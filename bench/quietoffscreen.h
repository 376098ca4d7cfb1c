#pragma once

#include <QString>
#include <QtGlobal>

// The offscreen platform warns "This plugin does not support propagateSizeHints()" for every
// window it shows; it says nothing about the program, and hundreds of lines of it hide what does.
inline void SilenceOffscreenSizeHints()
{
    static QtMessageHandler next = nullptr;
    next = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.contains(QLatin1String("propagateSizeHints")))
                next(type, context, message);
        });
}
