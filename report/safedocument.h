#pragma once
#include <QDir>
#include <QTextDocument>

namespace tarvelo {

// A rich-text document that loads only what our pages need: pictures that
// are regular files in the page's folder, of bounded size, read without
// blocking. Anything else a page names (devices, pipes, other folders, other
// schemes, style sheets) is not loaded and shows as a missing picture.
class SafeDocument : public QTextDocument {
  Q_OBJECT
public:
  // `folder`: the page's folder, where its pictures may be.
  SafeDocument(const QDir& folder, const QFont& font, QObject* parent = nullptr);

protected:
  QVariant loadResource(int type, const QUrl& name) override;

private:
  QString folder_; // canonical
};

} // namespace tarvelo
