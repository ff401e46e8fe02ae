// Compiles the tables under content/ into the shipped databases. docs/content.md describes their format.

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QSaveFile>
#include <iostream>

#include "checks.h"
#include "database_writer.h"
#include "game/data/config/config_catalogue.h"
#include "table_reader.h"

namespace zg::content {
namespace {

std::vector<ConfigDatabase> Databases() {
  return {ConfigCatalogue::Static(), ConfigCatalogue::Levels(), ConfigCatalogue::EndlessLevels(),
          ConfigCatalogue::Ads()};
}

/// The name of a table's files. Two databases have a table LevelConfig, which goes by the database's name.
QString SourceName(const ConfigDatabase& database, const RowLayout& layout) {
  // A LevelConfig in a database file "X.db" goes by X, the part before the first dot. EmptyTables
  // stores tables under this name and WriteDatabases looks them up by it.
  return layout.table == u"LevelConfig" ? database.fileName.section('.', 0, 0) : layout.table;
}

Tables EmptyTables() {
  Tables tables;
  for (const ConfigDatabase& database : Databases()) {
    // A name that is already there keeps its first table, so databases that share a table name get
    // the same rows. The Table holds only a pointer to the layout, which must therefore outlive
    // this loop.
    for (const RowLayout* layout : database.tables) tables.try_emplace(SourceName(database, *layout), *layout);
  }
  tables.try_emplace(Check::kTable, LayoutOf<Check>()).first->second.AllowRepeatedKeys();
  return tables;
}

Tables ReadTables(const QString& folder, Problems& problems) {
  QStringList paths;
  for (QDirIterator files(folder, {"*.tsv"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
    paths.append(files.next());
  }
  // A mistyped folder would otherwise pass for a set of empty tables.
  if (paths.isEmpty()) throw ContentError("there are no tables in " + folder);
  // The iterator promises no order. Sorting fixes the order of rows gathered from several files,
  // and which of two equal keys is reported as the repeat.
  paths.sort();

  Tables tables = EmptyTables();
  for (const QString& path : paths) {
    // baseName ends at the first dot, so Shop.tsv and Shop.extra.tsv both feed the table Shop, as
    // do files of one name in different folders.
    const QString name = QFileInfo(path).baseName();
    QFile file(path);
    if (!tables.contains(name)) {
      problems.Add({path, 1}, "unknown table " + name);
    } else if (!file.open(QIODevice::ReadOnly)) {
      problems.Add({path, 1}, file.errorString());
    } else {
      ReadTable(path, QString::fromUtf8(file.readAll()), tables.at(name), problems);
    }
  }
  return tables;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write leaves
  // the earlier file as it was.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    throw ContentError("cannot write " + path + ": " + file.errorString());
  }
}

void WriteDatabases(const Tables& tables, const QDir& output) {
  QByteArray manifest;
  for (const ConfigDatabase& database : Databases()) {
    std::vector<const Table*> own;
    own.reserve(database.tables.size());
    for (const RowLayout* layout : database.tables) own.push_back(&tables.at(SourceName(database, *layout)));
    const QByteArray bytes = BuildDatabase(own);
    WriteFile(output.filePath(database.fileName), bytes);
    manifest +=
        QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex() + "  " + database.fileName.toUtf8() + '\n';
  }
  // The manifest comes last, once each database that it names has been written.
  WriteFile(output.filePath(ConfigCatalogue::kManifestName), manifest);
}

/// Writes nothing unless all of the content is sound.
bool Compile(const QString& content, const QDir& assets, const QDir& output) {
  Problems problems;
  const Tables tables = ReadTables(content, problems);
  // A row that could not be read would be missed by every row that refers to it.
  if (problems.Messages().isEmpty()) RunChecks(tables, assets, problems);

  for (const QString& message : problems.Messages()) std::cerr << message.toStdString() << '\n';
  if (!problems.Messages().isEmpty()) return false;
  WriteDatabases(tables, output);
  return true;
}

}  // namespace
}  // namespace zg::content

int main(int argc, char** argv) {
  // The exit code is 2 for a wrong number of arguments, 1 for faulty content or a failure such as
  // an unwritable file, and 0 for success.
  if (argc != 4) {
    std::cerr << "usage: content_compiler CONTENT_FOLDER ASSET_FOLDER OUTPUT_FOLDER\n";
    return 2;
  }
  try {
    return zg::content::Compile(argv[1], QDir(argv[2]), QDir(argv[3])) ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "content_compiler: " << error.what() << '\n';
    return 1;
  }
}
