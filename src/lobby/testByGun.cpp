/*
 * Keeps two text labels in step with the gun selected on the display stand. The constructor copies
 * the constant tables into the component's own strings, start() looks up the stand once, and
 * update() reads its selection and writes both labels. The gun index is the one link between the
 * parts, so the tables, the member arrays and the stand must number the guns alike.
 */
#include "lobby/testByGun.h"

#include "lobby/ChangeGun.h"
#include "platform/reflect/registry.h"
#include "platform/scene/engine.h"

namespace {

// The position in this list is the gun index, so the order must match the descriptions below and
// the guns of the stand. The constructor reads exactly seven entries; a shorter list would be read
// past its end.
const char* const kNames[] = {"Glock-17", "AK-74", "Benelli-M4", "M4", "M249", "Uzi", "RPG7"};

// One entry per gun, in the order of the names. Adjacent literals join into one string, and only
// the comma after a final "\n" ends an entry: leaving one out would merge two guns' texts, shift
// the later ones and leave six entries where the constructor reads seven. The line breaks are part
// of the text.
const char* const kDescriptions[] = {
    "The Glock 17 is a semi-automatic pistol\n"
    "designed by the Austrian engineer Gaston Glock.\n"
    "It was made for the Austrian army, which\n"
    "adopted it in 1982 as its service pistol.\n"
    "Its frame is made of polymer, and it has no\n"
    "manual safety lever on the side.\n"
    "Police and armies of many countries have\n"
    "carried it since, and it is one of the most\n"
    "common pistols in the world.\n"
    "It holds 17 rounds in a standard magazine.\n"
    "Calibre: 9x19 mm Parabellum\n"
    "Overall length: 202 mm\n"
    "Barrel length: 114 mm\n"
    "Weight: 705 g with an empty magazine\n"
    "\n",
    "The AK-74 is an assault rifle designed by\n"
    "Mikhail Kalashnikov's bureau in the Soviet\n"
    "Union in the early 1970s.\n"
    "It replaced the AKM and fires a smaller,\n"
    "faster round than its forerunner.\n"
    "It was made at the Izhmash works in Izhevsk\n"
    "and first saw combat in Afghanistan.\n"
    "It became the standard rifle of the Soviet\n"
    "army and of many armies that followed it.\n"
    "Its muzzle brake keeps the rifle steady in bursts of fire.\n"
    "Calibre: 5.45x39 mm\n"
    "Overall length: 943 mm\n"
    "Barrel length: 415 mm\n"
    "Weight: 3.3 kg without a magazine\n"
    "\n",
    "The Benelli M4 is a semi-automatic shotgun\n"
    "made by the Italian company Benelli Armi in\n"
    "Urbino.\n"
    "It was designed for the United States\n"
    "Marine Corps, which chose it in 1999 as its\n"
    "combat shotgun.\n"
    "It cycles with gas taken from the barrel,\n"
    "which keeps it running with many kinds of\n"
    "shells. Armies and police units in many\n"
    "countries use it today.\n"
    "Its stock can be swapped for a shorter one.\n"
    "The tube holds seven shells.\n"
    "Calibre: 12 gauge\n"
    "Overall length: 1010 mm\n"
    "Barrel length: 470 mm\n"
    "Weight: 3.8 kg\n"
    "\n",
    "The M4 carbine is a shorter, lighter form\n"
    "of the M16A2 assault rifle.\n"
    "It was developed in the United States in the\n"
    "1980s and made by Colt, later also by other\n"
    "makers for the army.\n"
    "The United States Army adopted it in 1994,\n"
    "and it became the main rifle of its combat\n"
    "units, replacing the M16 in most of them.\n"
    "More than sixty countries use it.\n"
    "It takes a wide range of sights and lights on its rails.\n"
    "Calibre: 5.56x45 mm NATO\n"
    "Overall length: 840 mm\n"
    "Barrel length: 370 mm\n"
    "Weight: 2.9 kg empty\n"
    "\n",
    "The M249 is a light machine gun, the\n"
    "American version of the Belgian FN Minimi.\n"
    "It was designed by Fabrique Nationale in\n"
    "Herstal and made in the United States by\n"
    "FN Manufacturing.\n"
    "The United States Army adopted it in 1984\n"
    "as its squad automatic weapon.\n"
    "It feeds from a belt or from a rifle\n"
    "magazine, and it has served in every\n"
    "American war since the Gulf War.\n"
    "It can fire about 800 rounds a minute.\n"
    "Calibre: 5.56x45 mm NATO\n"
    "Overall length: 1041 mm\n"
    "Barrel length: 465 mm\n"
    "Weight: 7.5 kg empty\n"
    "\n",
    "The Uzi is a submachine gun designed by\n"
    "Uziel Gal in Israel in the late 1940s.\n"
    "It was made by Israel Military Industries\n"
    "and entered service with the Israel Defense\n"
    "Forces in 1954.\n"
    "Its magazine sits in the pistol grip, which\n"
    "keeps the weapon short and easy to reload\n"
    "in the dark.\n"
    "It was sold to armies and police forces in\n"
    "more than ninety countries.\n"
    "It fires from an open bolt.\n"
    "Calibre: 9x19 mm Parabellum\n"
    "Overall length: 650 mm with the stock out\n"
    "Barrel length: 260 mm\n"
    "Weight: 3.5 kg\n"
    "\n",
    "The RPG-7 is a portable, reusable anti-tank\n"
    "rocket launcher.\n"
    "It was designed in the Soviet Union and\n"
    "made by the Bazalt company, and it entered\n"
    "service with the Soviet army in 1961.\n"
    "It fires a rocket-assisted grenade from a\n"
    "simple tube carried on the shoulder.\n"
    "More than forty countries have used it, and\n"
    "it has been made in many of them.\n"
    "Its rocket motor lights some metres from the tube.\n"
    "Calibre: 40 mm tube\n"
    "Overall length: 950 mm\n"
    "Barrel length: 950 mm\n"
    "Weight: 7 kg unloaded\n"
    "Rocket weight: 2.6 kg\n"
    "\n",
};

} // namespace

// The member arrays set the number of rounds, not the constant tables, so adding a gun means
// extending both tables and the size of both arrays. Filling them here means the texts are in
// place before start() or update() can run.
testByGun::testByGun() {
    for (size_t gun = 0; gun < names.size(); ++gun) {
        names[gun] = kNames[gun];
        descriptions[gun] = kDescriptions[gun];
    }
}

// The lookup happens once, so a stand that appears in the scene after this moment is not picked
// up.
void testByGun::start() {
    gunArray = nf::findFirst<ChangeGun>();
}

// Reads the selection anew on each call, so nothing has to tell this component that the gun
// changed. Without a stand it shows gun 0, the "Glock-17".
void testByGun::update() {
    const int gun = gunArray ? gunArray->numOfGun : 0;
    // An index outside 0 to 6 leaves the labels with the text they had, and keeps the array reads
    // below in range.
    if (gun < 0 || gun >= static_cast<int>(names.size()))
        return;
    if (NameOfGunTEXT)
        NameOfGunTEXT->setText(names[static_cast<size_t>(gun)]);
    if (DescriptionOfGunTEXT)
        DescriptionOfGunTEXT->setText(descriptions[static_cast<size_t>(gun)]);
}

// Only the two labels are registered as fields; the stand is found by code and the texts come from
// the constructor.
NF_COMPONENT(testByGun) {
    t.field("NameOfGunTEXT", &testByGun::NameOfGunTEXT);
    t.field("DescriptionOfGunTEXT", &testByGun::DescriptionOfGunTEXT);
}
