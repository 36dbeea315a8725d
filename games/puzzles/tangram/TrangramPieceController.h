// One movable tangram piece: dragged by the finger, snapped down and left onto the lattice when
// let go, in place while it lies on the silhouette's area touching neither its border band nor
// another piece, coloured by that state, and the tutorial's two hint areas for the guided piece.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/Media.h"
#include "games/puzzles/tangram/TangramRules.h"

namespace kq {

class Image;
class Transform;
class Collider2D;
class Rigidbody2D;

class TrangramPieceController : public Behaviour {
  public:
    // --- scene ---
    int thisPieceIndex = 0;
    Ref<Transform> TransPiecesParent;  // children 1 ... 7: the seven pieces
    bool iniPosBool = true;
    float gridSize = tangram::kGrid;
    bool hintBool = false;  // the piece the tutorial guides
    Ref<GameObject> handAnimObj;
    AudioClipPtr touchSound, positionSound;

    // --- Filled at run time ---
    Ref<GameObject> movingCircle;
    std::array<Ref<GameObject>, tangram::kPieces> movingCircles{};
    Ref<Image> _spriteRenderer;
    Vector3 iniPos, iniRotation;
    Vector3 offset, truePos;
    bool transitBool = false;
    bool bg_enter_exit_Bool = true;
    bool mutual_enter_exit_Bool = true;
    bool stayBool = false;
    static inline bool hint1Done = false;
    static inline bool hint2Done = false;

    void Awake() override;
    void Start() override;
    void OnEnable() override;

    // Touch down, drag and release at a point of the board (its local units).
    void TouchDown(Vector2 at);
    void Drag(Vector2 at);
    void Release(Vector2 at);

    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerStay2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;

  private:
    bool TouchedLast() const;
    void InPlace();
    void OutOfPlace();
    void SetColour(Color c);
    Ref<Rigidbody2D> body_;
};

}  // namespace kq
