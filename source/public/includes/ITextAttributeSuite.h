// The selected text's attributes, and the scan of a database's text attributes.
#pragma once

#include "IKedUnknown.h"
#include "KedHostIDs.h"

// On the selection object of the active context.
class ITextAttributeSuite : public IKedUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ITEXTATTRIBUTESUITE;
  // True when text is selected (a range of at least one character, or a caret in a story).
  virtual bool16 CanApplyAttributes() const = 0;
  // How many different values of the attribute class attrClass the selected text holds (a run
  // without the attribute counts as one value, "none"); 0 at a caret, which holds no text.
  virtual int32 CountAttributes(ClassID attrClass) const = 0;
  // The index-th value as an attribute object, counted; nil for "none" or out of range.
  virtual IKedUnknown* QueryAttributeAt(ClassID attrClass, int32 index) const = 0;
  // Applies the attribute object to the selected text as one undoable command; at a caret it
  // changes nothing.
  virtual ErrorCode ApplyAttribute(IKedUnknown* attribute) = 0;
};

// Decides whether one text attribute is of interest to a scan.
class KED_EXPORT AttributeChecker {
 public:
  // option 1: the matching runs are recomposed (their lines broken again).
  explicit AttributeChecker(int16 option = 0) : fOption(option) {}
  virtual ~AttributeChecker();
  virtual bool16 Check(IKedUnknown* attribute) = 0;
  int16 GetOption() const { return fOption; }
  void SetOption(int16 option) { fOption = option; }

 protected:
  int16 fOption;
};

// On a database's root record: walks the text attributes of every story.
class IAttributeScan : public IKedUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IATTRIBUTESCAN;
  // Hands every text attribute of the database to checker; answers how many matched. limit:
  // stop after so many matches (0: no limit).
  virtual int32 ScanAttributes(AttributeChecker* checker, int32 limit) = 0;
};
