#include "Unit1.h"

#include "core/ClassRegistry.h"

PUBLISH_CLASS(TForm1, TForm, PROPERTIES(),
              METHODS(Method<&Self::TrackBar1Change>("TrackBar1Change")),
              FIELDS(Field<&Self::TrackBar1>("TrackBar1"), Field<&Self::CGauge1>("CGauge1"),
                     Field<&Self::UserColorGauge1>("UserColorGauge1"),
                     Field<&Self::Memo1>("Memo1"), Field<&Self::Image1>("Image1"),
                     Field<&Self::Label1>("Label1")))

TForm1* Form1 = nullptr;

TForm1::TForm1(TComponent* owner) : TForm(owner) {
  // The inherited part of construction is the form's description; only then does the form
  // paint through its off-screen buffer.
  LoadFormDescription();
  SetDoubleBuffered(true);
}

void TForm1::TrackBar1Change(TObject* sender) {
  CGauge1->SetProgress(TrackBar1->Position());
  UserColorGauge1->SetProgress(TrackBar1->Position());
}

void InstallDemoUnit() { RegisterClass(TForm1::ClassInfo()); }
