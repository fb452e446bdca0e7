/*
 * Sets the text, parameters and style of the nodes behind an Obj, and reads back what they show.
 * Every setter edits inside Apply and drops the node's layout, so that none worked out from the
 * old values stays in use. Plain text is escaped and handed to the markup setter beside it, which
 * stores it.
 */
#include "engine/engine.h"
#include "engine/world.h"

namespace ashenveil {
namespace {

void Write(Node& node, const std::string& text, bool raw) {
  node.props.text = text;
  node.props.raw_text = raw;
  node.layout.reset();
}

}  // namespace

const Obj& Obj::SetText(const std::string& key) const {
  return Apply([&](Node& node) {
    Write(node, key, false);
    scene_->world().MarkupOf(node);  // a missing key is reported now, drawn or not
  });
}

const Obj& Obj::SetRawText(const std::string& text) const {
  // A text edit keeps its characters as they are, because ShownText returns them without undoing
  // any escapes.
  return SetRawMarkup(kind() == Kind::kTextEdit ? text : EscapeMarkup(text));
}

const Obj& Obj::SetRawMarkup(const std::string& markup) const {
  return Apply([&](Node& node) { Write(node, markup, true); });
}

const Obj& Obj::SetTextParam(int index, const std::string& text) const {
  return SetTextParamMarkup(index, EscapeMarkup(text));
}

const Obj& Obj::SetTextParamMarkup(int index, const std::string& markup) const {
  return Apply([&](Node& node) {
    node.params.at(index) = markup;
    node.layout.reset();
  });
}

const Obj& Obj::SetTextStyle(const TextStyle& style) const {
  return Apply([&](Node& node) {
    node.props.style = style;
    node.layout.reset();
  });
}

const Obj& Obj::SetTextColor(Color color) const {
  TextStyle style = props().style;
  style.color = color;
  return SetTextStyle(style);
}

std::string Obj::ShownText() const {
  const Node* node = Find();
  if (!node) return "";
  return node->kind == Kind::kTextEdit ? node->props.text
                                       : PlainText(scene_->world().MarkupOf(*node));
}

}  // namespace ashenveil
