// The figure rig: one body drawn for everyone, from data. A figure is a character, a pose, a
// face and any extras ("hero sit calm sweat", "boss point angry vein"); a new pose or costume
// is a few lines of assets/art/rig/*.toml.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace slip::art {

struct Point {
  float x = 0, y = 0;
};

struct Pose {
  float lean = 0, tilt = 0, drop = 0;
  // Elbow and hand from the shoulder, knee and foot from the hip: the far arm and leg first.
  Point armFar[2], armNear[2], legFar[2], legNear[2];
  bool finger = false;            // the far hand points
  std::string farHand, nearHand;  // drawn over a hand; SKIN stands for the character's skin
};

struct Character {
  std::string skin, top, legs;
  float width = 40, limb = 18;
  float reach = 140;                      // half the figure's box: more for hair that sticks out past a leaning head
  std::string front, under, over, chest;  // hair and headwear, face overlay, glasses, shirt front
};

// Something worn, held or floating by a figure, in the coordinates of its anchor.
struct Extra {
  enum class On { Head, Chest, HandFar, HandNear, Body } on = On::Head;
  std::string svg;
  bool behind = false;  // drawn before the body
};

struct Face {
  std::string eyes, mouth;
};

class Rig {
 public:
  // Reads the cast, poses, faces and extras; an error names the file's problem.
  static std::optional<Rig> Load(const std::vector<std::string>& tomlTexts, std::string& error);

  // A self-contained SVG document of the figure `spec`, its origin at the figure's centre and
  // its feet 150 units below. An unknown word is an error that names it.
  std::optional<std::string> Figure(std::string_view spec, std::string& error) const;

  std::vector<std::string> CharacterNames() const;
  std::vector<std::string> PoseNames() const;
  std::vector<std::string> FaceNames() const;
  std::vector<std::string> ExtraNames() const;

 private:
  std::map<std::string, Character, std::less<>> cast_;
  std::map<std::string, Pose, std::less<>> poses_;
  std::map<std::string, Face, std::less<>> faces_;
  std::map<std::string, Extra, std::less<>> extras_;
};

}  // namespace slip::art
