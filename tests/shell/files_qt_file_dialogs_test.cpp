#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>

#include "shell/files/qt_file_dialogs.h"

using namespace korvane;

namespace {

const FileTypeGroup configType{"Korvane Configuration File", {"application/json"}, {"config"}};

QFileDialog* openDialog() {
  QFileDialog* found = nullptr;
  const bool shown = QTest::qWaitFor([&] {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) found = dialog;
    return found != nullptr;
  });
  return shown ? found : nullptr;
}

TEST(QtFileDialogs, aClosedDialogAnswersNone) {
  QtFileDialogs dialogs;
  auto future = dialogs.chooseFileToOpen(configType);
  EXPECT_FALSE(future.isFinished());
  QFileDialog* dialog = openDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->nameFilters(), QStringList{"Korvane Configuration File (*.config)"});
  dialog->reject();
  ASSERT_TRUE(QTest::qWaitFor([&] { return future.isFinished(); }));
  EXPECT_EQ(future.result(), std::nullopt);
}

TEST(QtFileDialogs, theSaveDialogOffersTheSuggestedNameAndAnswersTheChosenPath) {
  QTemporaryDir dir;
  QtFileDialogs dialogs;
  auto future = dialogs.chooseSaveLocation(configType, dir.filePath("KORVANE_US_2024-05-01_12-30-45"));
  QFileDialog* dialog = openDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
  EXPECT_EQ(dialog->defaultSuffix(), "config");
  dialog->selectFile(dir.filePath("mine.config"));
  static_cast<QDialog*>(dialog)->accept();
  ASSERT_TRUE(QTest::qWaitFor([&] { return future.isFinished(); }));
  ASSERT_TRUE(future.result().has_value());
  EXPECT_EQ(QFileInfo(*future.result()).fileName(), "mine.config");
}

}  // namespace
