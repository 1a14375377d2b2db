// The engine's classes that game headers name by reference or handle, declared without their definitions.
#pragma once

namespace corvane::engine {

// Lets a header name these classes in pointers, references and function declarations without
// including their headers. Code that calls a member, derives from one or needs its size must
// include the defining header. A name has to stay in the namespace of its definition, or it
// declares another type.
class Animator;
class AudioClip;
class AudioSource;
class Button;
class Camera;
class CameraBrain;
class Canvas;
class CanvasGroup;
class Dropdown;
class FeedbackSequence;
class GradientEffect;
class Graphic;
class GravityBody;
class Grid;
class Icon;
class Image;
class InputField;
class Label;
class LayoutElement;
class Light;
class LineRenderer;
class LinearLayout;
class LocalizedText;
class ModelRenderer;
class OutlineEffect;
class PageSnap;
class Parent;
class ParticleSystem;
class RectTransform;
class RecyclingList;
class RecyclingListItem;
class Scene;
class SceneObject;
class ScrollView;
class Scrollbar;
class Shape;
class ShineEffect;
class Slider;
class SpriteRenderer;
class TermSource;
class Timeline;
class Toggle;
class TrailRenderer;
class Transform;
class VideoPlayer;
class VirtualCamera;
class Wiggle;

}  // namespace corvane::engine
