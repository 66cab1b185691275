#include "djmax/ui/design/JacketTone.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace djmax::ui {
namespace {

// Jackets are fetched through the engine's network access, which reads file addresses too.
class JacketToneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QQmlComponent component(&engine);
        component.setData("import Scorvane.Design\nJacketTone {}", QUrl(QStringLiteral("qrc:/Tone.qml")));
        tone.reset(qobject_cast<JacketTone*>(component.create()));
        ASSERT_TRUE(tone) << component.errorString().toStdString();
    }

    QUrl picture(const char* name, QColor base, std::optional<QColor> logo)
    {
        QImage image(300, 300, QImage::Format_RGB32);
        image.fill(base);
        if (logo) {
            QPainter(&image).fillRect(QRect(120, 120, 50, 50), *logo);
        }
        const QString path = folder.filePath(QString::fromUtf8(name));
        EXPECT_TRUE(image.save(path, "PNG"));
        return QUrl::fromLocalFile(path);
    }

    /// Waits until the picture has been fetched and sampled; the sampling runs on a worker
    /// thread, so this waits on real time, for as long as that takes.
    bool settled()
    {
        QSignalSpy done(tone.get(), &JacketTone::loadingChanged);
        return !tone->loading() || done.wait(5000);
    }

    QTemporaryDir folder;
    QQmlEngine engine;
    std::unique_ptr<JacketTone> tone;
};

TEST_F(JacketToneTest, LeansTowardTheColourfulPartsOfAGreyJacket)
{
    tone->setSource(picture("logo.png", QColor(128, 128, 128), QColor(255, 0, 0)));
    EXPECT_TRUE(tone->loading());
    ASSERT_TRUE(settled());
    ASSERT_TRUE(tone->hasTone());
    EXPECT_GT(tone->tone().red(), tone->tone().green() + 20);
    EXPECT_NEAR(tone->tone().green(), tone->tone().blue(), 2);
}

TEST_F(JacketToneTest, KeepsAPlainGreyAndForgetsItWhenTheSongChanges)
{
    tone->setSource(picture("grey.png", QColor(0x77, 0x77, 0x77), std::nullopt));
    ASSERT_TRUE(settled());
    EXPECT_EQ(tone->tone(), QColor(0x77, 0x77, 0x77));

    tone->setSource(QUrl());
    EXPECT_FALSE(tone->hasTone());
}

TEST_F(JacketToneTest, StaysAbsentForAPictureThatDoesNotLoad)
{
    QSignalSpy changed(tone.get(), &JacketTone::toneChanged);
    tone->setSource(QUrl::fromLocalFile(folder.filePath(QStringLiteral("missing.png"))));
    ASSERT_TRUE(settled());
    EXPECT_FALSE(tone->hasTone());
    EXPECT_EQ(changed.count(), 0);

    // Bytes that are no picture end the same way.
    QFile junk(folder.filePath(QStringLiteral("junk.png")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    tone->setSource(QUrl::fromLocalFile(junk.fileName()));
    ASSERT_TRUE(settled());
    EXPECT_FALSE(tone->hasTone());
}

} // namespace
} // namespace djmax::ui
